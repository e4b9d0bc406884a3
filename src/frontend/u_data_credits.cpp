// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_credits.h"

#include "u_data_files.h"
#include "u_diag.h"
#include "u_regular_file.h"

#include <sstream>

// Turns the credits text into a singly linked list in which each frame owns the next. Parse
// gathers one frame at a time and passes it to Append, which uses the raw pointer Last to reach
// the end without walking the list. The pointers that NextFrame hands out belong to the list and
// are invalid after Clear.
TFramesManager::TFramesManager()
{
    const std::string path = DataPath("credits", "credits.txt");
    const TFileText file = ReadRegularFile(path, MaxFileBytes);
    if (file.State == TFileState::NotRegular) DiagLine(path + " is not a regular file: it is not read.");
    if (file.State == TFileState::Cut)
        DiagLine(path + " is longer than " + std::to_string(MaxFileBytes) + " bytes: only its beginning is read.");
    if (file.State != TFileState::Whole && file.State != TFileState::Cut) return;
    std::istringstream in(file.Text);
    Parse(in);
}

TFramesManager::~TFramesManager() { Clear(); }

void TFramesManager::Parse(std::istream& in)
{
    auto frame = std::make_unique<TFrame>();
    bool collected = false;
    for (std::string line; std::getline(in, line);) {
        // getline strips the line feed alone, so a file with CR LF line ends would otherwise keep
        // the carriage return in titles and file names.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > MaxLineBytes) line.resize(MaxLineBytes);
        std::string directive = line, argument;
        const bool isDirective = line.size() >= 2 && line[0] == '#';
        if (isDirective && line.find(':') != std::string::npos) {
            directive = line.substr(0, line.find(':'));
            // The split is at the first colon, so "#Title:Part 1: Art" gives the argument "Part 1:
            // Art".
            argument = line.substr(line.find(':') + 1);
        }
        if (isDirective && directive == "#Newframe") {
            // Nothing is appended while the frame is untouched, so a leading or doubled
            // "#Newframe" makes no blank slide. An empty line does count as content.
            if (collected) Append(std::move(frame));
            frame = std::make_unique<TFrame>();
            collected = false;
            continue;
        }
        if (isDirective && directive == "#Title")
            frame->Title = argument;
        else if (isDirective && directive == "#Img")
            frame->Img = argument;
        else
            frame->Text += (isDirective ? directive : line) + "\n";
        collected = true;
    }
    if (collected) Append(std::move(frame));
}

void TFramesManager::Append(std::unique_ptr<TFrame> frame)
{
    // The address is taken before the move, which leaves frame null.
    TFrame* added = frame.get();
    if (Last)
        Last->Next = std::move(frame);
    else
        First = std::move(frame);
    Last = added;
}

bool TFramesManager::NextFrame(const TFrame*& frame)
{
    if (!frame) return false;
    frame = frame->Next.get();
    return frame != nullptr;
}

void TFramesManager::Clear()
{
    // Unlinked one by one, so a long list never recurses deeply.
    while (First) First = std::move(First->Next);
    Last = nullptr;
}
