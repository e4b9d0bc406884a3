#include "u_data_credits.h"

#include "u_data_files.h"

#include <fstream>

TFramesManager::TFramesManager()
{
    std::ifstream in(DataPath("credits", "credits.txt"), std::ios::binary);
    if (in) Parse(in);
}

TFramesManager::~TFramesManager() { Clear(); }

void TFramesManager::Parse(std::istream& in)
{
    auto frame = std::make_unique<TFrame>();
    bool collected = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string directive = line, argument;
        const bool isDirective = line.size() >= 2 && line[0] == '#';
        if (isDirective && line.find(':') != std::string::npos) {
            directive = line.substr(0, line.find(':'));
            argument = line.substr(line.find(':') + 1);
        }
        if (isDirective && directive == "#Newframe") {
            if (collected) Append(std::move(frame));
            frame = std::make_unique<TFrame>();
            collected = false;
            continue;
        }
        if (isDirective && directive == "#Title") frame->Title = argument;
        else if (isDirective && directive == "#Img") frame->Img = argument;
        else frame->Text += (isDirective ? directive : line) + "\n";
        collected = true;
    }
    if (collected) Append(std::move(frame));
}

void TFramesManager::Append(std::unique_ptr<TFrame> frame)
{
    TFrame* added = frame.get();
    if (Last) Last->Next = std::move(frame);
    else First = std::move(frame);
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
