// formlib: compiles form sources into a form library and dumps a library back to sources.
//   formlib compile -o OUT.vvd SRC...
//   formlib dump LIB.vvd -o DIR
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "compiler.hpp"
#include "dumper.hpp"
#include "files.hpp"
#include "kit/errors.hpp"
#include "kit/library_format.hpp"
#include "reader_view.hpp"

namespace {

// Exit status 2 marks a wrong command line; compile and dump return 1 when the work itself fails.
int usage() {
  std::fprintf(stderr,
               "usage: formlib compile -o OUT.vvd SRC...\n"
               "       formlib dump LIB.vvd -o DIR\n");
  return 2;
}

// Loads every source before compiling, so one unreadable file stops the run early. The library is
// built in memory first and write_file comes last, so a failure in the sources or in write_library
// leaves an existing output file as it was.
int compile(const std::string& out, const std::vector<std::string>& srcs) {
  std::vector<formlib::SourceFile> files;
  for (const std::string& p : srcs) {
    formlib::SourceFile f{p, {}};
    if (std::string e = formlib::read_file(p, f.text); !e.empty()) {
      std::fprintf(stderr, "formlib: %s\n", e.c_str());
      return 1;
    }
    files.push_back(std::move(f));
  }
  kit::lib::Library lib;
  std::vector<std::string> errors;
  if (!formlib::compile_sources(files, lib, errors)) {
    for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    return 1;
  }
  std::vector<std::uint8_t> bytes;
  if (int e = kit::lib::write_library(lib, bytes)) {
    std::fprintf(stderr, "formlib: %s\n", kit::error_text(e));
    return 1;
  }
  if (std::string e = formlib::write_file(out, std::string(bytes.begin(), bytes.end()));
      !e.empty()) {
    std::fprintf(stderr, "formlib: %s\n", e.c_str());
    return 1;
  }
  return 0;
}

int dump(const std::string& in, const std::string& dir) {
  std::string data;
  if (std::string e = formlib::read_file(in, data); !e.empty()) {
    std::fprintf(stderr, "formlib: %s\n", e.c_str());
    return 1;
  }
  const auto* p = reinterpret_cast<const std::uint8_t*>(data.data());
  kit::lib::Library lib;
  bool partial = false;
  // The braces copy the file's bytes into the vector that read_for_dump expects.
  if (std::string e = formlib::read_for_dump({p, p + data.size()}, lib, partial); !e.empty()) {
    std::fprintf(stderr, "formlib: %s: %s\n", in.c_str(), e.c_str());
    return 1;
  }
  // A partial dump is only a warning on stderr: the files are still written and the exit status
  // stays 0.
  if (partial)
    std::fprintf(
        stderr,
        "formlib: %s: dumped as the reader reaches it: designer notes, entries that can never be "
        "found and a second attribute table that does not read are left out\n",
        in.c_str());
  std::error_code ec;
  // A directory that already exists is no error here, so dumping again into the same place works
  // and replaces files of the same name.
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "formlib: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
    return 1;
  }
  // Each file is replaced on its own. A failure ends the loop with the earlier files already
  // written.
  for (const formlib::DumpFile& f : formlib::dump_library(lib))
    if (std::string e = formlib::write_file((std::filesystem::path(dir) / f.name).string(), f.text);
        !e.empty()) {
      std::fprintf(stderr, "formlib: %s\n", e.c_str());
      return 1;
    }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string cmd = argv[1];
  std::string out;
  std::vector<std::string> rest;
  // The -o option may stand anywhere after the command: "compile a.frm -o L.vvd b.frm" gives out =
  // L.vvd and rest = a.frm, b.frm. A -o with nothing after it, or a second one once out is set,
  // ends in the usage text. Other words starting with a dash are taken as file names.
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "-o") == 0) {
      if (i + 1 >= argc || !out.empty()) return usage();
      out = argv[++i];
    } else {
      rest.emplace_back(argv[i]);
    }
  }
  if (out.empty()) return usage();
  if (cmd == "compile" && !rest.empty()) return compile(out, rest);
  if (cmd == "dump" && rest.size() == 1) return dump(rest[0], out);
  return usage();
}
