#pragma once
// Shows again every cell of the screen from the windows and the screen behind them (after the
// attribute table or the character set changed); in window.cpp, which holds the windows.
namespace kit {

void wn_repaint_all();

}  // namespace kit
