#include "CommandLine.h"

#include <gtest/gtest.h>

using namespace sitesim;

TEST(SimCommandLine, DefaultsAsDocumented) {
    const ParseResult r = ParseCommandLine({});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.host, "127.0.0.1");
    EXPECT_EQ(r.options.port, 0);
    EXPECT_EQ(r.options.user, "demo");
    EXPECT_EQ(r.options.password, "demo");
    EXPECT_EQ(r.options.transactions, 60);
    EXPECT_EQ(r.options.perPage, 25);
    EXPECT_EQ(r.options.seed, 1u);
    EXPECT_EQ(r.options.latencyMs, 0);
    EXPECT_EQ(r.options.commentLimit, 0);
    EXPECT_FALSE(r.options.clock.has_value());
}

TEST(SimCommandLine, EveryOptionIsRead) {
    const ParseResult r = ParseCommandLine({"--host",
                                            "127.0.0.2",
                                            "--port",
                                            "8080",
                                            "--port-file",
                                            "/tmp/p",
                                            "--user",
                                            "me",
                                            "--password=",
                                            "--transactions",
                                            "0",
                                            "--per-page=7",
                                            "--seed",
                                            "18446744073709551615",
                                            "--latency-ms",
                                            "250",
                                            "--clock",
                                            "2003-04-20 10:00:00",
                                            "--fault",
                                            "hang:3",
                                            "--fault=huge:9",
                                            "--fault",
                                            "repeat-pages",
                                            "--fault",
                                            "split-not-valid",
                                            "--fault",
                                            "session-ends:2",
                                            "--comment-limit",
                                            "80"});
    ASSERT_EQ(r.error, "");
    const Options& o = r.options;
    EXPECT_EQ(o.host, "127.0.0.2");
    EXPECT_EQ(o.port, 8080);
    EXPECT_EQ(o.portFile, "/tmp/p");
    EXPECT_EQ(o.user, "me");
    EXPECT_EQ(o.password, "");
    EXPECT_EQ(o.transactions, 0);
    EXPECT_EQ(o.perPage, 7);
    EXPECT_EQ(o.seed, UINT64_MAX);
    EXPECT_EQ(o.latencyMs, 250);
    EXPECT_EQ(FormatClock(*o.clock), "2003-04-20 10:00:00");
    EXPECT_EQ(o.faults.hang.count(3), 1u);
    EXPECT_EQ(o.faults.huge.count(9), 1u);
    EXPECT_TRUE(o.faults.repeatPages);
    EXPECT_TRUE(o.faults.splitNotValid);
    EXPECT_EQ(o.faults.sessionEndsAfter, 2u);
    EXPECT_EQ(o.commentLimit, 80);
}

TEST(SimCommandLine, BadArgumentsGiveOneLineErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"--nonsense"},
        {"--port"},
        {"--port", "65536"},
        {"--port", "-1"},
        {"--port", "http"},
        {"--per-page", "0"},
        {"--transactions", "1e3"},
        {"--seed", "99999999999999999999"},
        {"--user", ""},
        {"--clock", "4/20/2003"},
        {"--clock", "2003-02-30"},
        {"--fault", "hang"},
        {"--fault", "hang:0"},
        {"--fault", "session-ends:0"},
        {"--fault", "reset:x"},
        {"--fault", "explode:1"},
        {"--comment-limit", "-1"},
        {"--host", "0.0.0.0"},
        {"--host", "192.168.1.5"},
        {"--host", "::"},
        {"--host", "example.com"},
        {"positional"},
    };
    for (const auto& args : cases) {
        const ParseResult r = ParseCommandLine(args);
        EXPECT_NE(r.error, "") << args[0];
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

TEST(SimCommandLine, OnlyLoopbackHostsAreAccepted) {
    for (const char* host : {"127.0.0.1", "127.1.2.3", "::1", "localhost"}) {
        EXPECT_TRUE(IsLoopbackHost(host)) << host;
    }
    for (const char* host : {"0.0.0.0", "128.0.0.1", "10.0.0.1", "::", "::2", "", "localhost.example"}) {
        EXPECT_FALSE(IsLoopbackHost(host)) << host;
    }
}

TEST(SimCommandLine, HelpSaysHowRequestsAreCounted) {
    EXPECT_TRUE(ParseCommandLine({"--help"}).options.help);
    EXPECT_NE(HelpText().find("counts every request the simulator receives"), std::string::npos);
}
