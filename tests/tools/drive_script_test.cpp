// Play scripts are checked whole before they run.
#include <gtest/gtest.h>

#include "script.hpp"

using namespace Lumen::Drive;

TEST(DriveScript, ParsesQuotedArgumentsAndSkipsComments) {
  auto lines = parseScript("# a haircut\nwait 1.5\n\ntap \"Bottom Menu/Adorn\"\nexpect Title \"Say \\\"hi\\\"\"\n");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].number, 2);
  EXPECT_EQ(lines[1].args, std::vector<std::string>{"Bottom Menu/Adorn"});
  // The command word is not among the arguments: index 0 is Title, and index 1 keeps its space and
  // has its escaped quotes unescaped.
  EXPECT_EQ(lines[2].args[1], "Say \"hi\"");
}

TEST(DriveScript, RejectsBadLinesNamingThem) {
  struct Case {
    const char* script;
    const char* message;
  };
  for (const Case& c : {
           Case{"wait 1\nfly away", "line 2: unknown command \"fly\""},
           Case{"tap", "line 1: tap takes 1 argument"},
           Case{"wait soon", "line 1: \"soon\" is not a number"},
           Case{"wait -1", "line 1: a time cannot be negative"},
           Case{"drag 1 2 3", "line 1: drag takes 4 arguments"},
           Case{"shot floor.jpg", "line 1: shot writes a .png file"},
           Case{"tap \"open", "line 1: a quote is not closed"},
       }) {
    try {
      parseScript(c.script);
      // Without this, a script that parses without throwing would pass unnoticed.
      ADD_FAILURE() << "accepted: " << c.script;
    } catch (const ScriptError& e) {
      // The whole text is compared, so rewording a parser message means changing its row here.
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  EXPECT_NO_THROW(parseScript("away -3600"));  // the clock may go back
}
