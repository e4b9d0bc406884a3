// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_stack.h"
#include "u_diag.h"
#include "u_test_env.h"

#include <gtest/gtest.h>

namespace {
// Drives TStack through its calls and its destructor, comparing what it prints line by line with
// captured standard output. Entries are plain pointers, so the tests push addresses of locals and
// Addr turns them into the decimal text the dump is expected to hold.
std::string Addr(const void* p) { return std::to_string(reinterpret_cast<uintptr_t>(p)); }

class TTaggedStack : public TStack {
public:
    // By the time the base destructor runs, virtual calls no longer reach this class, so the
    // report has to start here for Print to give "tagged".
    ~TTaggedStack() override { ReportLeftovers(); }
    void Print() const override { DiagLine("tagged"); }
};
}

TEST(Stack, PushPopTop)
{
    TStack s;
    int a = 0, b = 0;
    EXPECT_TRUE(s.Empty());
    EXPECT_EQ(s.Top(), nullptr);
    s.Push(&a);
    s.Push(&b);
    EXPECT_EQ(s.Top(), &b);
    EXPECT_TRUE(s.Pop());
    EXPECT_EQ(s.Top(), &a);
    // A null pointer counts as an entry, so Top alone can't tell it from an empty stack; Empty
    // can.
    s.Push(nullptr);
    EXPECT_FALSE(s.Empty());
    EXPECT_EQ(s.Top(), nullptr);
    EXPECT_TRUE(s.Pop());
    EXPECT_TRUE(s.Pop());
    EXPECT_TRUE(s.Empty());
}

TEST(Stack, PopOnEmptyIsReportedAndHarmless)
{
    TStack s;
    TStdoutCapture out;
    EXPECT_FALSE(s.Pop());
    EXPECT_FALSE(s.Pop());
    EXPECT_EQ(out.Lines(), (std::vector<std::string>{"Stack was empty while pop !", "Stack was empty while pop !"}));
    EXPECT_TRUE(s.Empty());
}

TEST(Stack, PrintListsPointersFromTheTopDown)
{
    TStack s;
    int a = 0, b = 0;
    s.Push(&a);
    s.Push(&b);
    TStdoutCapture out;
    s.Print();
    EXPECT_EQ(out.Lines(), (std::vector<std::string>{"TStack.print --->", Addr(&b), Addr(&a), ">---"}));
    // Emptied by hand because s is destroyed after the capture ends, and leftovers would then be
    // reported outside it.
    s.Pop();
    s.Pop();
}

TEST(Stack, DestroyedNonEmptyReportsAndDumps)
{
    int a = 0;
    TStdoutCapture out;
    {
        TStack s;
        s.Push(&a);
    }
    {
        TStack empty;
    }
    EXPECT_EQ(out.Lines(), (std::vector<std::string>{"Stack wasn't empty !", "TStack.print --->", Addr(&a), ">---"}));
}

TEST(Stack, DerivedStackReportsItsOwnWayOnce)
{
    int a = 0;
    TStdoutCapture out;
    {
        TTaggedStack s;
        s.Push(&a);
        s.Push(&a);
    }
    EXPECT_EQ(out.Lines(), (std::vector<std::string>{"Stack wasn't empty !", "tagged"}));
}
