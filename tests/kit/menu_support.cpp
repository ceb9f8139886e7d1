/*
 * Builds the menu tree that the menu tests run and logs what its callbacks do. SetUp makes all
 * menus and forms anew and clears the shared `ran` and `result`, through which callbacks and tests
 * talk to each other. A test sets results and pushes keys and checks first, then calls run(),
 * which adds the leaving keys and starts the menu. Checks therefore execute inside run(), between
 * the keys around them.
 */
#include "menu_support.hpp"

#include <memory>

#include "kit/borders.hpp"
#include "kit/form_proc.hpp"
#include "kit/kit.hpp"
#include "kit/runtime_form.hpp"
#include "kit/window.hpp"

namespace kit::menutest {

std::vector<std::string> ran;
std::map<std::string, std::int16_t> result;

namespace {

// One callback per label; the label table gives each its name.
constexpr const char* kLabels[] = {"New",  "Open",  "Quit",  "Copy",  "Paste",
                                   "Deep", "Other", "Tools", "formA", "formB"};

// Index of "formA" in kLabels. Labels from here on belong to begin callbacks of forms, which have
// no menu item to compare with.
constexpr int kFirstFormBegin = 8;

// A callback is a plain function that gets only the form, so the label index is a template
// argument: logged<7> is the callback that logs "Tools".
template <int N>
std::int16_t logged(Form* fmp) {
  ran.push_back(kLabels[N]);
  // A menu callback finds its own item as the menu's current field.
  if (N < kFirstFormBegin) {
    const Field* item = _curfldp(fmp);
    EXPECT_EQ(item ? item->picture : "(none)", kLabels[N]);
  }
  // Looked up with find, since operator[] would add an entry for every label that ran.
  auto it = result.find(kLabels[N]);
  return it == result.end() ? 0 : it->second;
}

Form* data_form(int row, const char* name) {
  Form* f = fm_def(row, 20, 5, 30, LA_FORM, _bdr_sln);
  f->name = name;
  fld_def(1, 7, "Name ", pic_def('X', 10), FT_TEXT, f);
  return f;
}

}  // namespace

void MenuFixture::SetUp() {
  ran.clear();
  result.clear();
  result["Quit"] = -2;
  ScriptKit::SetUp();

  bar = mn_def(0, 0, 1, SCREEN_COLS, LA_MENU, nullptr);
  file = mn_def(10, 40, 5, 10, LA_MENU, _bdr_sln);  // opens under "File" whatever its place
  // The height is the item rows plus two for the border: five items make 7 here, three make 5 in
  // File and two make 4 in More.
  edit = mn_def(10, 40, 7, 10, LA_MENU, _bdr_sln);
  more = mn_def(10, 40, 4, 10, LA_MENU, _bdr_sln);
  form = data_form(8, "formA");
  form2 = data_form(12, "formB");
  form->next_fmp = form2;
  form->beg.fn = &logged<kFirstFormBegin>;
  form2->beg.fn = &logged<kFirstFormBegin + 1>;

  mi_menu(file, mi_def(0, 1, "File", 0, bar));
  mi_menu(edit, mi_def(0, 8, "Edit", 0, bar));
  mi_call(&logged<7>, mi_def(0, 15, "Tools", 0, bar));

  mi_call(&logged<0>, mi_def(0, 1, "New", 0, file));
  mi_call(&logged<1>, mi_def(1, 1, "Open", 0, file));
  mi_call(&logged<2>, mi_def(2, 1, "Quit", 0, file));

  mi_call(&logged<3>, mi_def(0, 1, "Copy", 0, edit));
  // The number after the label is the index of its selecting letter: 2 in "Paste" is the 's'.
  mi_call(&logged<4>, mi_def(1, 1, "Paste", 2, edit));
  wrap = mi_def(2, 1, "Wrap", 0, edit);
  mi_check(false, wrap);
  form_item = mi_def(3, 1, "Form", 0, edit);
  mi_form(form, form_item);
  mi_menu(more, mi_def(4, 1, "More", 0, edit));

  mi_call(&logged<5>, mi_def(0, 1, "Deep", 0, more));
  mi_call(&logged<6>, mi_def(1, 1, "Other", 0, more));
}

void MenuFixture::TearDown() {
  // Each form is freed by itself, including the pull-downs and the chained form that others point
  // to.
  for (Form* f : {bar, file, edit, more, form, form2}) fm_free(f);
  ScriptKit::TearDown();
}

// From More two Esc reach the bar, and a further one leaves the bar standing for 'f' and 'q'.
void MenuFixture::push_leave() { term->push_keys({K_ESC, K_ESC, K_ESC, 'f', 'q'}); }

std::int16_t MenuFixture::run(int start_item) {
  push_leave();
  return mn_proc(start_item, bar);
}

std::vector<std::string> MenuFixture::open_levels() const {
  std::vector<std::string> out;
  const std::pair<const char*, Form*> named[] = {
      {"bar", bar}, {"file", file}, {"edit", edit}, {"more", more}};
  // The window stack sets the order of the result; a menu whose window is not on it is left out.
  for (const Window* w : wn_stack())
    for (auto [name, menu] : named)
      if (menu->wnp == w) out.push_back(name);
  return out;
}

void MenuFixture::expect_open(std::vector<std::string> levels, const char* where) {
  // The check runs later, inside run(), so the levels are captured by value. `where` is kept only
  // as a pointer and must live until then, as a string literal does.
  term->push_check([this, levels, where] { EXPECT_EQ(open_levels(), levels) << where; });
}

}  // namespace kit::menutest
