// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/CloseRequest.h"

#include <gtest/gtest.h>

namespace {

// Checks when a close request is carried out. While idle, request returns true and leaves the
// closing to its caller, without the callback; under a Busy guard it returns false, and the
// callback runs as the outermost guard ends.
TEST(CloseRequest, IdleClosesAtOnce)
{
    int honoured = 0;
    CloseRequest close([&] { ++honoured; });
    EXPECT_TRUE(close.request());
    EXPECT_EQ(honoured, 0);
}

TEST(CloseRequest, BusyDefersUntilTheOutermostCommandReturns)
{
    int honoured = 0;
    CloseRequest close([&] { ++honoured; });
    {
        const CloseRequest::Busy outer(close);
        {
            const CloseRequest::Busy inner(close);
            EXPECT_FALSE(close.request());
            EXPECT_TRUE(close.requested());
        }
        EXPECT_EQ(honoured, 0) << "an inner command returning must not end the program";
    }
    // Exactly once, although two guards ended after the request.
    EXPECT_EQ(honoured, 1);
}

TEST(CloseRequest, BusyWithoutRequestHonoursNothing)
{
    int honoured = 0;
    CloseRequest close([&] { ++honoured; });
    {
        const CloseRequest::Busy busy(close);
    }
    EXPECT_EQ(honoured, 0);
}

}  // namespace
