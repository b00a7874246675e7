#include "platform/ChildProcess.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <string>
#include <vector>

namespace {

using platform::ChildProcess;

struct ChildProcessTest : testing::Test {
    ChildProcess::Handlers Handlers() {
        return {[this](const std::string& line) { Add("out " + line); },
                [this](const std::string& line) { Add("err " + line); },
                [this] { exited.set_value(); }};
    }
    void Add(std::string line) {
        std::lock_guard lock(mutex);
        lines.push_back(std::move(line));
    }
    std::vector<std::string> Lines() {
        std::lock_guard lock(mutex);
        return lines;
    }

    std::mutex mutex;
    std::vector<std::string> lines;
    std::promise<void> exited;
};

TEST_F(ChildProcessTest, ReadsOutputAndErrorLinesAndReportsTheEndAfterThem) {
    {
        ChildProcess process;
        ASSERT_TRUE(process.Start("/bin/sh", {"-c", "printf 'one\\r\\ntwo\\n'; echo oops >&2; printf 'last'; echo \"$TOKEN\""},
                                  {"TOKEN=t0k3n"}, Handlers()));
        exited.get_future().wait();
        EXPECT_FALSE(process.Running());
    }
    std::vector<std::string> output;
    for (const std::string& line : Lines())
        if (line.starts_with("out ")) output.push_back(line);
    EXPECT_EQ(output, (std::vector<std::string>{"out one", "out two", "out lastt0k3n"}));
    EXPECT_EQ(Lines().size(), 4u);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "err oops"), lines.end());
}

TEST_F(ChildProcessTest, AProgramThatCannotStartReportsFalse) {
    platform_tests::TemporaryFolder folder;
    ChildProcess process;
    EXPECT_FALSE(process.Start((folder.Path() / "missing").string(), {}, {}, Handlers()));
    EXPECT_FALSE(process.Running());
}

TEST_F(ChildProcessTest, DestroyingARunningProcessKillsIt) {
    auto ended = exited.get_future();
    {
        ChildProcess process;
        ASSERT_TRUE(process.Start("/bin/sh", {"-c", "echo up; exec sleep 100"}, {}, Handlers()));
        EXPECT_TRUE(process.Running());
    }
    EXPECT_EQ(ended.wait_for(std::chrono::seconds(0)), std::future_status::ready);
}

}  // namespace
