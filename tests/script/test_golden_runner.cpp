// The golden runner itself: expectations met and missed are counted, and errors are reported.
#include <gtest/gtest.h>

#include "GoldenRunner.h"

namespace {

using vbs::golden::RunScript;

TEST(GoldenRunner, CountsEchoExpectationsAndChecks) {
    const auto outcome = RunScript(
        "t", "Echo 1 + 1 ' expect: 2\nok 1 = 1, \"one\"\nok 1 = 2, \"two\"\nEcho \"x\"\n' expect: y\n");
    EXPECT_EQ(outcome.passed, 2);
    EXPECT_EQ(outcome.failed, 2);
    ASSERT_EQ(outcome.failures.size(), 2);
    EXPECT_TRUE(outcome.failures[0].contains("not ok: two"));
    EXPECT_TRUE(outcome.failures[1].contains("expected \"y\", got \"x\""));
}

TEST(GoldenRunner, AnUncaughtErrorFailsUnlessExpected) {
    auto outcome = RunScript("t", "Echo 1 ' expect: 1\nx = 1 / 0\nEcho 2 ' expect: 2\n");
    EXPECT_EQ(outcome.passed, 1);
    EXPECT_EQ(outcome.failed, 2);  // the error, and the output never reached
    outcome = RunScript("t", "x = 1 / 0\n' expect error: 11\n");
    EXPECT_EQ(outcome.passed, 1);
    EXPECT_EQ(outcome.failed, 0);
}

TEST(GoldenRunner, EchoPrintsItsArguments) {
    QString printed;
    QTextStream stream(&printed);
    RunScript("t", "Echo \"a\", 2, Null\n' expect: a 2 Null\n", &stream);
    EXPECT_EQ(printed, "a 2 Null\n");
}

}  // namespace
