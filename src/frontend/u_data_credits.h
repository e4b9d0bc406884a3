// SPDX-License-Identifier: GPL-3.0-or-later
// The frames of the credits slide show, read from data/credits/credits.txt: "#Newframe" starts a
// frame, "#Title:" and "#Img:" set its title and picture, every other line is a line of its text.
#pragma once
#include <istream>
#include <memory>
#include <string>

struct TFrame {
    std::string Title;
    std::string Img;   // a file name in data/credits
    std::string Text;  // each line followed by a line feed
    std::unique_ptr<TFrame> Next;
};

class TFramesManager {
public:
    // Reads the credits file when it is a regular file; a missing file gives no frames and no message.
    // Only the first MaxFileBytes are read, and a line is cut after MaxLineBytes.
    TFramesManager();
    static constexpr size_t MaxFileBytes = 65536;
    static constexpr size_t MaxLineBytes = 1024;
    ~TFramesManager();
    TFramesManager(const TFramesManager&) = delete;
    TFramesManager& operator=(const TFramesManager&) = delete;

    // Appends the frames of the text after those already listed.
    void Parse(std::istream& in);
    // Moves frame to its successor; false when there is none (or frame was none already).
    static bool NextFrame(const TFrame*& frame);
    void Clear();

    std::unique_ptr<TFrame> First;

private:
    TFrame* Last = nullptr;  // the end of the list, where Parse appends
    void Append(std::unique_ptr<TFrame> frame);
};
