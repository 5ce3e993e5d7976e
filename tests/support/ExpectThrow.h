#pragma once

#include <gtest/gtest.h>

// Expects the statement to raise ExceptionType with exactly the given message.
#define EXPECT_THROW_MESSAGE(statement, ExceptionType, expectedMessage)                         \
    do {                                                                                        \
        bool raised_ = false;                                                                   \
        try {                                                                                   \
            statement;                                                                          \
        } catch (const ExceptionType& error_) {                                                 \
            raised_ = true;                                                                     \
            EXPECT_EQ(std::string(error_.Message().c_str()), std::string(expectedMessage));     \
        }                                                                                       \
        EXPECT_TRUE(raised_) << #statement " did not raise " #ExceptionType;                    \
    } while (false)
