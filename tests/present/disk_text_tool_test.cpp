// The text tool: the compiled layout, the round trip between source and compiled file, each rule of
// the linter, and the commands' exit codes and messages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "present/text_cipher.h"
#include "xtx/compiled_text.h"
#include "xtx/text_lint.h"
#include "xtx/text_source.h"
#include "xtx/xtx_commands.h"

namespace {

std::vector<TextSource::ProblemType> LintProblems(std::string_view source, std::string_view textFileName) {
  TextSource::ParseResultType parsed = TextSource::Parse(source);
  std::vector<TextSource::ProblemType> problems = TextLint::Check(textFileName, parsed.Source);
  problems.insert(problems.begin(), parsed.Problems.begin(), parsed.Problems.end());
  return problems;
}

std::string Enciphered(std::string_view line) {
  return TextCipher::EncryptOrDecryptLine(line, false);
}

TEST(TextToolCompiledForm, MarkersAndNumbersStandInTheClearAndTextLinesAreEnciphered) {
  const std::string compiled =
      CompiledText::Encode(TextSource::Parse("# labels\n[30] Strip\nBack\n\n[end]\n").Source);
  const std::string expected =
      Enciphered("# labels") + "\r\n\xF4\r\n30 Strip\r\n" + Enciphered("Back") + "\r\n\r\n\xF5\r\n";
  EXPECT_EQ(compiled, expected);
}

TEST(TextToolRoundTrip, DecompilingACompiledSourceGivesTheSourceBackAndCompilingThatGivesTheSameFile) {
  std::string sixteen;
  for (int line = 1; line <= 16; ++line)
    sixteen += "Line " + std::to_string(line) + " of a full page\n";
  const std::string source =
      "# The strip labels, 20 characters each.\n"
      "\n"
      "[30] StripLabels\n"
      "Back\n"
      "  indented, with ^Rred^a and ^Hhighlight^a  \n"
      "\n"
      "[end]\n"
      "[35]\n"
      "[end]\n"
      "\t\n"
      "[65535] Last block\n" +
      sixteen +
      "[end]\n"
      "# the end\n";
  const TextSource::ParseResultType parsed = TextSource::Parse(source);
  ASSERT_TRUE(parsed.Problems.empty());
  ASSERT_TRUE(TextLint::Check("test.xtx", parsed.Source).empty());
  const std::string compiled = CompiledText::Encode(parsed.Source);

  const TextSource::ParseResultType decoded = CompiledText::Decode(compiled);
  ASSERT_TRUE(decoded.Problems.empty());
  EXPECT_EQ(TextSource::Print(decoded.Source), source);
  EXPECT_EQ(CompiledText::Encode(decoded.Source), compiled);
}

TEST(TextToolRoundTrip, DecodingAcceptsBareLineFeedsAndStopsAtTheEndOfFileCharacter) {
  const std::string bytes = "\xF4\n10\n" + Enciphered("Hello") + "\n\xF5\n\x1A\xF4\r\n20\r\n";
  const TextSource::ParseResultType decoded = CompiledText::Decode(bytes);
  ASSERT_TRUE(decoded.Problems.empty());
  ASSERT_EQ(decoded.Source.Blocks.size(), 1u);
  EXPECT_EQ(decoded.Source.Blocks[0].Lines, std::vector<std::string>{"Hello"});
}

struct DecodeFaultCase {
  std::string Bytes;
  int Line;
  std::string Message;
};

TEST(TextToolRoundTrip, DecodingReportsAFileThatIsNotWellFormed) {
  const std::vector<DecodeFaultCase> cases = {
      {"\xF4\r\n10\r\n" + Enciphered("a") + "\r\n", 2, "block 10 has no end marker"},
      {"\xF4\r\n10\r\n\xF4\r\n20\r\n\xF5\r\n", 2, "block 10 has no end marker"},
      {"\xF4\r\nten\r\n\xF5\r\n", 2, "must be a number"},
      {"\xF4\r\n", 1, "ends after a start marker"},
      {Enciphered("not a comment") + "\r\n", 1, "not a comment"},
      {"\xF5\r\n", 1, "an end marker outside a block"},
  };
  for (const DecodeFaultCase& fault : cases) {
    const TextSource::ParseResultType decoded = CompiledText::Decode(fault.Bytes);
    ASSERT_FALSE(decoded.Problems.empty()) << fault.Message;
    EXPECT_EQ(decoded.Problems[0].Line, fault.Line) << fault.Message;
    EXPECT_NE(decoded.Problems[0].Message.find(fault.Message), std::string::npos)
        << decoded.Problems[0].Message;
  }
}

struct LintCase {
  std::string Name;
  std::string Source;
  std::string TextFileName;
  int Line;             // of the first problem; 0: the source is sound
  std::string Message;  // a part of the first problem's message
};

std::string Lines(int count, const std::string& line) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += line + "\n";
  return text;
}

TEST(TextToolLint, EachRuleNamesTheLineOfItsFault) {
  const std::string fiftyEight(58, 'x');
  const std::vector<LintCase> cases = {
      {"sound", "# c\n[10] A\nx\n[end]\n\n[20]\n[end]\n", "main.xtx", 0, ""},
      {"falling numbers", "[20]\n[end]\n[10]\n[end]\n", "x.xtx", 3, "block 10 comes after block 20"},
      {"number used twice", "[10]\n[end]\n[10]\n[end]\n", "x.xtx", 3,
       "block 10 is used twice (first at line 1)"},
      {"16 lines", "[10]\n" + Lines(16, "x") + "[end]\n", "x.xtx", 0, ""},
      {"17 lines", "[10]\n" + Lines(17, "x") + "[end]\n", "x.xtx", 1, "has 17 lines, at most 16"},
      {"58 characters", "[10]\n" + fiftyEight + "\n[end]\n", "x.xtx", 0, ""},
      {"59 characters", "[10]\n" + fiftyEight + "x\n[end]\n", "x.xtx", 2,
       "59 characters as stored (59 visible)"},
      {"markers count as stored", "[10]\n^R" + fiftyEight + "\n[end]\n", "x.xtx", 2,
       "60 characters as stored (58 visible)"},
      {"every colour letter", "[10]\n^A^D^d^B^b^C^G^L^l^M^R^U^W^w^Y^y^a^u^g^c^r^m^H^h\n[end]\n", "x.xtx", 0,
       ""},
      {"unknown colour letter", "[10]\nsee ^Xthis\n[end]\n", "x.xtx", 2,
       "^X at column 5 is not a colour marker"},
      {"doubled marker", "[10]\n^^R\n[end]\n", "x.xtx", 2, "^^ at column 1"},
      {"marker at line end", "[10]\nred^\n[end]\n", "x.xtx", 2, "a ^ at the end of the line"},
      {"non-ASCII", "[10]\ncaf\xC3\xA9\n[end]\n", "x.xtx", 2, "character 0xC3 at column 4"},
      {"tab", "[10]\na\tb\n[end]\n", "x.xtx", 2, "character 0x09 at column 2"},
      {"CR LF source", "[10]\nab\r\n[end]\r\n", "x.xtx", 2, "LF line ends"},
      {"strip label of 20", "[30]\n" + std::string(20, 'L') + "\n[end]\n", "main.xtx", 0, ""},
      {"strip label of 21", "[30]\n" + std::string(21, 'L') + "\n[end]\n", "main.xtx", 2, "holds 20"},
      {"limits are per file", "[30]\n" + std::string(21, 'L') + "\n[end]\n", "turns.xtx", 0, ""},
      {"report line of 56", "[90]\n" + Lines(6, "x") + std::string(56, 'r') + "\n[end]\n", "main.xtx", 8,
       "(fault report line) holds 55"},
      {"overview of 12 lines", "[120]\n" + Lines(12, "x") + "[end]\n", "main.xtx", 1, "an overview takes 11"},
      {"question of 5 lines", "[2100]\n" + Lines(5, "q") + "[end]\n", "turns.xtx", 1, "a question takes 4"},
      {"subtitle of 40", "[1000]\n" + std::string(40, 's') + "\n[end]\n", "principl.xtx", 2, "holds 39"},
      {"no end", "# c\n[10]\nx\n", "x.xtx", 2, "block 10 has no [end]"},
      {"number line inside a block", "[10]\nx\n[20] Next\ny\n[end]\n", "x.xtx", 3, "inside block 10"},
      {"bracketed text inside a block", "[10]\n[see below]\n[end]\n", "x.xtx", 0, ""},
      {"end outside a block", "[end]\n", "x.xtx", 1, "outside a block"},
      {"text outside a block", "stray\n", "x.xtx", 1, "outside a block only"},
      {"number too large", "[70000]\n[end]\n", "x.xtx", 1, "from 0 to 65535"},
      {"letters for a number", "[3O0]\n[end]\n", "x.xtx", 1, "from 0 to 65535"},
      {"leading zero", "[030]\n[end]\n", "x.xtx", 1, "without leading zeros"},
      {"name without a blank", "[30]Strip\n[end]\n", "x.xtx", 1, "blank between \"]\""},
      {"name not ASCII", "[30] Str\xC3\xAF\n[end]\n", "x.xtx", 1, "block 30's name"},
  };
  for (const LintCase& lint : cases) {
    const std::vector<TextSource::ProblemType> problems = LintProblems(lint.Source, lint.TextFileName);
    if (lint.Line == 0) {
      EXPECT_TRUE(problems.empty()) << lint.Name << ": " << problems.front().Message;
      continue;
    }
    ASSERT_FALSE(problems.empty()) << lint.Name;
    EXPECT_EQ(problems.front().Line, lint.Line) << lint.Name << ": " << problems.front().Message;
    EXPECT_NE(problems.front().Message.find(lint.Message), std::string::npos)
        << lint.Name << ": " << problems.front().Message;
  }
}

// The commands, run in-process on files in a scratch directory.
class TextToolCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    Directory = std::filesystem::temp_directory_path() /
                ("xtx_test_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(Directory);
    std::filesystem::create_directories(Directory);
  }
  void TearDown() override { std::filesystem::remove_all(Directory); }

  std::string PathOf(const std::string& name) const { return (Directory / name).string(); }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(PathOf(name), std::ios::binary) << text;
  }
  int Run(const std::vector<std::string>& arguments) {
    Out.str("");
    Err.str("");
    return Xtx::Run(arguments, Out, Err);
  }

  std::filesystem::path Directory;
  std::ostringstream Out;
  std::ostringstream Err;
};

TEST_F(TextToolCommands, CompileWritesTheFileThatDecompileAndListRead) {
  const std::string source = "# c\n[30] StripLabels\nBack\nLicence\n[end]\n[40]\n[end]\n";
  Write("main.txt", source);
  ASSERT_EQ(Run({"compile", PathOf("main.txt"), PathOf("main.xtx")}), Xtx::Success) << Err.str();
  EXPECT_EQ(Run({"decompile", PathOf("main.xtx")}), Xtx::Success);
  EXPECT_EQ(Out.str(), source);
  EXPECT_EQ(Run({"list", PathOf("main.xtx")}), Xtx::Success);
  EXPECT_EQ(Out.str(), "   30 StripLabels (2 lines): Back\n   40 (0 lines)\n");
}

TEST_F(TextToolCommands, ABadSourceFailsWithEveryFaultAndWritesNothing) {
  Write("main.txt", "[30]\n" + std::string(21, 'L') + "\n[end]\n[20]\n[end]\n");
  EXPECT_EQ(Run({"compile", PathOf("main.txt"), PathOf("main.xtx")}), Xtx::Failure);
  EXPECT_NE(Err.str().find(PathOf("main.txt") + ":2: "), std::string::npos) << Err.str();
  EXPECT_NE(Err.str().find(PathOf("main.txt") + ":4: "), std::string::npos) << Err.str();
  EXPECT_FALSE(std::filesystem::exists(PathOf("main.xtx")));
  EXPECT_FALSE(std::filesystem::exists(PathOf("main.xtx.part")));
}

TEST_F(TextToolCommands, LintChecksEveryFileByTheLimitsOfItsOwnName) {
  const std::string longLabel = "[30]\n" + std::string(21, 'L') + "\n[end]\n";
  Write("main.txt", longLabel);
  Write("turns.txt", longLabel);
  EXPECT_EQ(Run({"lint", PathOf("turns.txt")}), Xtx::Success) << Err.str();
  EXPECT_EQ(Run({"lint", PathOf("turns.txt"), PathOf("main.txt")}), Xtx::Failure);
  EXPECT_NE(Err.str().find("main.txt:2: "), std::string::npos) << Err.str();
  EXPECT_EQ(Err.str().find("turns.txt"), std::string::npos) << Err.str();
}

TEST_F(TextToolCommands, MissingFilesAndWrongUseFailClearly) {
  EXPECT_EQ(Run({"lint", PathOf("absent.txt")}), Xtx::Failure);
  EXPECT_NE(Err.str().find("cannot read"), std::string::npos);
  EXPECT_EQ(Run({"decompile", PathOf("absent.xtx")}), Xtx::Failure);
  EXPECT_EQ(Run({}), Xtx::Usage);
  EXPECT_EQ(Run({"compile", PathOf("main.txt")}), Xtx::Usage);
  EXPECT_EQ(Run({"--help"}), Xtx::Success);
  EXPECT_NE(Out.str().find("xtx compile SOURCE OUTPUT"), std::string::npos);
}

}  // namespace
