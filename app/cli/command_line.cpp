/*
 * Parses the arguments and starts the chosen command or the screen. The parser fills two option
 * structs while it runs, and afterwards the subcommand that was parsed decides which struct is
 * handed on.
 */
#include "cli/command_line.hpp"

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "cli/check_command.hpp"
#include "cli/exit_status.hpp"
#include "cli/export_command.hpp"
#include "cli/export_formats.hpp"
#include "startup/run_program.hpp"

namespace {

constexpr const char* FOOTER =
    "Without a command MERIDO starts its screen in the current folder (a terminal of at\n"
    "least 80 x 25). Exit status of check and export: 0 no errors, 1 errors found (warnings\n"
    "too with --strict), 2 a file could not be read or written. See merido(1).";

}  // namespace

int run_command_line(int argc, char** argv) {
  CLI::App app{"MERIDO: data entry for GPS survey projects, and checks and exports of their BFILEs",
               "merido"};
  app.set_version_flag("--version", std::string("merido ") + MERIDO_VERSION,
                       "Print the version and exit");
  app.footer(FOOTER);
  // No subcommand is allowed, which leads to the screen; two at once are a usage error.
  app.require_subcommand(0, 1);

  // The parser keeps references to these fields and writes them during parse, so they must outlive
  // it.
  CheckOptions check;
  CLI::App* check_command = app.add_subcommand(
      "check", "Check the form and the records of each BFILE; one finding a line");
  check_command->add_option("FILE", check.files, "The BFILEs to check")->required();
  check_command->add_flag("--strict", check.strict, "Count warnings as errors");
  check_command->add_flag("--json", check.json,
                          "Print the findings as JSON lines, one object a finding");

  ExportOptions export_options;
  CLI::App* export_command = app.add_subcommand(
      "export", "Export the stations or occupations of a BFILE as GeoJSON, CSV or KML");
  export_command->add_option("FILE", export_options.bfile, "The BFILE to export")->required();
  export_command
      ->add_option("--to", export_options.output,
                   "The file to write (stations.geojson, stations.csv, occupations.csv, "
                   "stations.kml); - for standard output")
      ->required();
  // An unknown name is refused during parsing, so the export command gets a listed name or,
  // without the option, an empty one.
  export_command
      ->add_option("--format", export_options.format,
                   "The format, when the extension does not say it")
      ->check(CLI::IsMember(export_format_names()));

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help and version requests also arrive as exceptions. exit() prints the matching text and
    // returns 0 for them, and another value for usage errors.
    const int status = app.exit(error);
    // The library has many error codes of its own; they are folded into one so that they don't
    // collide with the documented statuses.
    return status == 0 ? EXIT_CLEAN : EXIT_UNREADABLE;
  }
  if (check_command->parsed()) return run_check_command(check);
  if (export_command->parsed()) return run_export_command(export_options);
  return run_program(".");
}
