// SPDX-License-Identifier: GPL-3.0-or-later
#include "front_fixture.h"
#include "u_credits_screen.h"
#include "u_data_credits.h"
#include "u_ticks.h"

#include <sstream>
#include <vector>

using namespace front;

namespace {
// Tests the credits from the text of the file to the pixels on the screen. Parse feeds a string to
// a TFramesManager and flattens its linked frames into TFrameText values, which can be compared
// and printed. A TFramesManager also reads data/credits/credits.txt when it is constructed, so the
// tests of file handling prepare that path before they create a manager or a screen. The screen
// tests run on a clock moved by hand, where each draw is followed by one step and fades are
// counted in draws.
struct TFrameText {
    std::string Title, Img, Text;
    bool operator==(const TFrameText&) const = default;
};

// GoogleTest uses this operator to print the frames when a comparison fails.
std::ostream& operator<<(std::ostream& out, const TFrameText& f)
{
    return out << "{" << f.Title << "|" << f.Img << "|" << f.Text << "}";
}

std::vector<TFrameText> Parse(const std::string& text)
{
    // The constructor looks for a credits file; in a fresh scratch directory it finds none, so the
    // list holds only what the string gives.
    TScratchDir scratch(false);
    TFramesManager frames;
    std::istringstream in(text);
    frames.Parse(in);
    std::vector<TFrameText> out;
    // The strings are copied out because the frames are gone once the manager is destroyed.
    for (const TFrame* f = frames.First.get(); f; f = f->Next.get()) out.push_back({f->Title, f->Img, f->Text});
    return out;
}
}

TEST(Credits, ParsesFramesDirectivesAndTextLines)
{
    // A frame comes into being with its first content, so repeated or trailing #Newframe lines add
    // none. Directives are case-sensitive and split at the first colon; an unknown one becomes a
    // text line without its argument, as #Author:Someone gives #Author. A later title replaces an
    // earlier one, and carriage returns are dropped.
    const struct {
        const char* File;
        std::vector<TFrameText> Frames;
    } cases[] = {
        {"#Newframe\n#Title:One\nline\n#Newframe\n#Img:a.png\n", {{"One", "", "line\n"}, {"", "a.png", ""}}},
        {"#Title:Only\nsome text\nmore\n", {{"Only", "", "some text\nmore\n"}}},
        {"#Newframe\r\n#Title:T\r\nx\r\n", {{"T", "", "x\n"}}},
        {"#Newframe\n#Newframe\n#Newframe\nx\n", {{"", "", "x\n"}}},
        {"#Title\n", {{"", "", ""}}},
        {"#Title:a:b:c\n#Title:second\n", {{"second", "", ""}}},
        {"#Title:a:b:c\n", {{"a:b:c", "", ""}}},
        {"#Author:Someone\n#Other\n", {{"", "", "#Author\n#Other\n"}}},
        {"\n#Newframe\nx\n", {{"", "", "\n"}, {"", "", "x\n"}}},
        {"#\n", {{"", "", "#\n"}}},
        {"#title:lower\n", {{"", "", "#title\n"}}},
        {"", {}},
        {"#Newframe\n", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Parse(c.File), c.Frames) << c.File;
}

TEST(Credits, AMissingFileGivesNoFramesAndNoMessage)
{
    TScratchDir scratch(false);
    TStdoutCapture out;
    TFramesManager frames;
    EXPECT_EQ(frames.First, nullptr);
    EXPECT_TRUE(out.Lines().empty());
    const TFrame* none = nullptr;
    EXPECT_FALSE(TFramesManager::NextFrame(none));
}

namespace {
class CreditsScreenTest : public TScreenFixture {
protected:
    void SetUp() override
    {
        DriveTicks(1000);
        MakeDirs("data/credits");
        WriteFile("data/credits/credits.txt", "#Newframe\n#Title:One\n#Newframe\n#Title:Two\nbye\n");
        TScreenFixture::SetUp();
    }
    void TearDown() override
    {
        // The base is torn down while the clock is still driven; only then is the clock released.
        TScreenFixture::TearDown();
        ReleaseTicks();
    }
    // The fades go by steps of the clock, the first at once: n draws, one step apart.
    static void Frames(TCreditsScreen& screen, int n)
    {
        // The clock moves after the draw, so the last step of a call is first seen by the next
        // Update.
        for (int i = 0; i < n; ++i) {
            screen.Update();
            AdvanceTicks(StepMs);
        }
    }
};
}

TEST_F(CreditsScreenTest, FramesFadeInStayUntilReturnOrFifteenSecondsAndFadeOut)
{
    TCreditsScreen screen(*Display, *Context, *Font, *Noise);
    uint8_t action = ActBack;
    ASSERT_EQ(screen.CurrentFrame->Title, "One");
    Frames(screen, 5);
    // Return is accepted during the fade-in but does not cut it short.
    EXPECT_TRUE(screen.HandleEvent(KeyDown(SDLK_RETURN), action));
    EXPECT_FALSE(screen.FadingOut);
    // With the five before, these make the 17 draws that bring Alpha to 255.
    Frames(screen, 12);
    EXPECT_EQ(screen.Alpha, 255);
    screen.HandleEvent(KeyDown(SDLK_RETURN), action);
    EXPECT_TRUE(screen.FadingOut);
    // One draw more than a full fade takes: the old frame is gone and the next one stands at Alpha
    // 0.
    Frames(screen, 18);
    EXPECT_EQ(screen.CurrentFrame->Title, "Two");
    EXPECT_EQ(screen.Alpha, 0);
    Frames(screen, 17);
    // Brings the age of the frame to exactly 15000 ms, which does not yet end it; one more
    // millisecond does.
    AdvanceTicks(15000 - (Ticks() - screen.FrameStart));
    screen.Update();
    EXPECT_FALSE(screen.FadingOut);
    AdvanceTicks(1);
    screen.Update();
    EXPECT_TRUE(screen.FadingOut);
    // The first of these draws comes at once, with no step.
    Frames(screen, 19);
    EXPECT_EQ(screen.CurrentFrame, nullptr);
    // True means the screen goes on, false that it is to be left with the given action. Events
    // must still be handled when no frame is left.
    EXPECT_TRUE(screen.HandleEvent(KeyDown(SDLK_a), action));
    EXPECT_FALSE(screen.HandleEvent(KeyDown(SDLK_ESCAPE), action));
    EXPECT_EQ(action, ActBack);
    EXPECT_FALSE(screen.HandleEvent(QuitEvent(), action));
    EXPECT_EQ(action, ActQuit);
}

TEST_F(CreditsScreenTest, TheFrameIsCentredAndTheHelpSitsInTheCorner)
{
    TCreditsScreen screen(*Display, *Context, *Font, *Noise);
    // Seventeen draws complete the fade-in, so the title is pure white when its pixels are read.
    Frames(screen, 17);
    EXPECT_EQ(screen.FramePos.x, 0);
    // The help is 44 x 15 = 660 pixels wide and 20 high, five from the right and bottom edges,
    // which puts it at 135,575.
    EXPECT_EQ(screen.HelpPos.x, 800 - 44 * 15 - 5);
    EXPECT_EQ(screen.HelpPos.y, 600 - 20 - 5);
    // The title "One" in the big font (45 x 20), centred at the top of the frame.
    SDL_Surface* s = Display->Screen;
    EXPECT_EQ(Rgb(s, 400, 25), 0xffffffu);
    // (800 - 45) / 2 cuts to 377, the first column of the title, so 376 is still black.
    EXPECT_EQ(Rgb(s, 376, 25), 0u);
    EXPECT_EQ(Rgb(s, 377, 25), 0xffffffu);
}

TEST_F(CreditsScreenTest, WithoutAFileTheShowEndsAfterOneFrame)
{
    // The screen reads the file on creation, so it must be gone before that.
    std::remove("data/credits/credits.txt");
    TCreditsScreen screen(*Display, *Context, *Font, *Noise);
    EXPECT_EQ(screen.CurrentFrame, nullptr);
    EXPECT_EQ(screen.Run(), ActBack);
}

// Credits files of any size and kind: only a regular file is read, at most 64 KiB of it and 1 KiB a line,
// and every frame renders, however wide or long its texts.
TEST(Credits, OnlyTheBeginningOfAHugeFileIsRead)
{
    TScratchDir scratch(false);
    MakeDirs("data/credits");
    std::string text;
    while (text.size() < 300 * 1024) text += "#Newframe\n#Title:t\n" + std::string(5000, 'x') + "\n";
    WriteFile("data/credits/credits.txt", text);
    TStdoutCapture out;
    TFramesManager frames;
    EXPECT_EQ(
        out.Lines(),
        std::vector<std::string>{"data/credits/credits.txt is longer than 65536 bytes: only its beginning is read."});
    size_t count = 0;
    // Each frame has one line of 5000 characters; the bound of one line plus its newline shows
    // that the excess is dropped, not carried into further lines.
    for (const TFrame* f = frames.First.get(); f; f = f->Next.get(), ++count)
        EXPECT_LE(f->Text.size(), TFramesManager::MaxLineBytes + 1);
    // Thirteen whole records of about 5 KB fit into 65536 bytes, and the cut one after them still
    // opens a frame, which makes 14.
    EXPECT_EQ(count, 65536 / (20 + 5001) + 1);
}

TEST(Credits, AFileThatIsNoRegularFileIsNotRead)
{
    TScratchDir scratch(false);
    MakeDirs("data/credits");
    ASSERT_EQ(mkfifo("data/credits/credits.txt", 0644), 0);  // a plain open would wait for a writer
    TStdoutCapture out;
    TFramesManager frames;
    EXPECT_EQ(frames.First, nullptr);
    // Unlike a missing file, which passes silently, this one is reported.
    EXPECT_EQ(out.Lines(), std::vector<std::string>{"data/credits/credits.txt is not a regular file: it is not read."});
}

TEST_F(CreditsScreenTest, WideTitlesLongLinesAndRandomBytesAllRender)
{
    std::string noise;
    // The same bytes on each run, so a failure can be repeated. The largest product, 204799 x
    // 7919, is about 1.62 billion and stays within a 32-bit int.
    for (int i = 0; i < 200 * 1024; ++i) noise += static_cast<char>((i * 7919 + i / 13) % 256);
    // At 15 pixels a character the title is 10245 pixels wide, far beyond the screen, and the text
    // line is longer than the 1 KiB that is read of it.
    for (const std::string& file : {"#Title:" + std::string(683, 'T') + "\n" + std::string(1093, 'l') + "\n", noise}) {
        WriteFile("data/credits/credits.txt", file);
        // Catches the message that the 200 KiB file is too long, keeping it out of the test
        // output.
        TStdoutCapture quiet;
        TCreditsScreen screen(*Display, *Context, *Font, *Noise);
        ASSERT_NE(screen.CurrentFrame, nullptr);
        while (screen.CurrentFrame) screen.NextFrame();
    }
}
