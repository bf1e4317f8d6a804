#include "xtx/xtx_commands.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "xtx/compiled_text.h"
#include "xtx/text_lint.h"
#include "xtx/text_source.h"

namespace Xtx {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view UsageText =
    "usage: xtx compile SOURCE OUTPUT   check a text source and write the enciphered .xtx file\n"
    "       xtx decompile FILE          write the source of a .xtx file on standard output\n"
    "       xtx lint SOURCE...          check text sources without writing anything\n"
    "       xtx list FILE               list the blocks of a .xtx file with their first lines\n";

// Binary mode keeps the bytes as they are, so that a CR reaches Parse and compiled data is not
// changed. An empty file gives an empty string: inserting nothing sets the fail bit of bytes, but
// the test looks at in.
std::optional<std::string> ReadFile(const std::string& path, std::ostream& err) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  if (in)
    bytes << in.rdbuf();
  if (!in) {
    err << "xtx: cannot read " << path << "\n";
    return std::nullopt;
  }
  return bytes.str();
}

// True means that there was nothing to report, which the readers take as leave to go on.
bool Report(const std::string& path, const std::vector<TextSource::ProblemType>& problems,
            std::ostream& err) {
  for (const TextSource::ProblemType& problem : problems) {
    err << path << ":" << problem.Line << ": " << problem.Message << "\n";
  }
  return problems.empty();
}

// The name under which the program opens the compiled form of a source: "main.txt" -> "main.xtx".
std::string TextFileNameOf(const std::string& path) {
  return fs::path(path).stem().string() + ".xtx";
}

std::optional<TextSource::SourceType> ReadCheckedSource(const std::string& path,
                                                        const std::string& textFileName, std::ostream& err) {
  const std::optional<std::string> text = ReadFile(path, err);
  if (!text)
    return std::nullopt;
  TextSource::ParseResultType parsed = TextSource::Parse(*text);
  std::vector<TextSource::ProblemType> problems = TextLint::Check(textFileName, parsed.Source);
  // Faults from Parse go in front, and the stable sort keeps them ahead of the lint's on the same
  // line. The lint runs even when parsing found faults, so one run shows both.
  problems.insert(problems.begin(), parsed.Problems.begin(), parsed.Problems.end());
  std::stable_sort(
      problems.begin(), problems.end(),
      [](const TextSource::ProblemType& a, const TextSource::ProblemType& b) { return a.Line < b.Line; });
  if (!Report(path, problems, err))
    return std::nullopt;
  return std::move(parsed.Source);
}

std::optional<TextSource::SourceType> ReadCompiled(const std::string& path, std::ostream& err) {
  const std::optional<std::string> bytes = ReadFile(path, err);
  if (!bytes)
    return std::nullopt;
  TextSource::ParseResultType decoded = CompiledText::Decode(*bytes);
  if (!Report(path, decoded.Problems, err))
    return std::nullopt;
  return std::move(decoded.Source);
}

int Compile(const std::string& sourcePath, const std::string& outputPath, std::ostream& err) {
  // The field limits follow the name of the output, not that of the source: compiling a.txt to
  // main.xtx checks it as main.xtx.
  const std::optional<TextSource::SourceType> source =
      ReadCheckedSource(sourcePath, fs::path(outputPath).filename().string(), err);
  if (!source)
    return Failure;
  // Written beside the output and renamed, so that a failed write leaves no half file behind.
  const std::string temporary = outputPath + ".part";
  const std::string bytes = CompiledText::Encode(*source);
  {
    // The enclosing scope closes the file before it is renamed.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      err << "xtx: cannot write " << temporary << "\n";
      return Failure;
    }
  }
  std::error_code error;
  fs::rename(temporary, outputPath, error);
  if (error) {
    err << "xtx: cannot write " << outputPath << ": " << error.message() << "\n";
    // The message is written first because remove sets error anew.
    fs::remove(temporary, error);
    return Failure;
  }
  return Success;
}

int Decompile(const std::string& path, std::ostream& out, std::ostream& err) {
  const std::optional<TextSource::SourceType> source = ReadCompiled(path, err);
  if (!source)
    return Failure;
  out << TextSource::Print(*source);
  return Success;
}

int Lint(const std::vector<std::string>& paths, std::ostream& err) {
  int result = Success;
  for (const std::string& path : paths) {
    // A failure does not stop the loop, so the faults of later files are shown too; one bad file
    // makes the whole result Failure.
    if (!ReadCheckedSource(path, TextFileNameOf(path), err))
      result = Failure;
  }
  return result;
}

int List(const std::string& path, std::ostream& out, std::ostream& err) {
  const std::optional<TextSource::SourceType> source = ReadCompiled(path, err);
  if (!source)
    return Failure;
  for (const TextSource::BlockType& block : source->Blocks) {
    // At most five digits and the closing zero take 6 of the 8 characters.
    char number[8];
    std::snprintf(number, sizeof number, "%5u", static_cast<unsigned>(block.Number));
    out << number << block.NameRemainder << " (" << block.Lines.size()
        << (block.Lines.size() == 1 ? " line)" : " lines)");
    if (!block.Lines.empty())
      out << ": " << block.Lines.front();
    out << "\n";
  }
  return Success;
}

}  // namespace

// A known command with the wrong number of operands falls through to the usage text on err, as
// does an empty argument list, whose command is the empty string.
int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  const std::string command = arguments.empty() ? std::string() : arguments.front();
  const std::vector<std::string> operands(arguments.begin() + (arguments.empty() ? 0 : 1), arguments.end());
  if (command == "--help" || command == "-h") {
    out << UsageText;
    return Success;
  }
  if (command == "compile" && operands.size() == 2)
    return Compile(operands[0], operands[1], err);
  if (command == "decompile" && operands.size() == 1)
    return Decompile(operands[0], out, err);
  if (command == "lint" && !operands.empty())
    return Lint(operands, err);
  if (command == "list" && operands.size() == 1)
    return List(operands[0], out, err);
  err << UsageText;
  return Usage;
}

}  // namespace Xtx
