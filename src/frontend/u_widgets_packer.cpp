// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_widgets_packer.h"

// Lays children out in a grid and routes events through a tree of packers, each with its own
// focused child. Select moves the focus, switching the old child off and the new one on, then
// redraws. HandleEvent turns Left and Right into MoveFocus, gives other keys to the focused child
// and offers remaining events to the children in order. Rows and cols must not be 0, since Add
// divides by them.
TWidgetPacker::TWidgetPacker(int32_t width, int32_t rows, int32_t cols, int32_t height)
    : TWidgetBasic(width, height), Width(width), Height(height), Rows(rows), Cols(cols),
      BackColour(SDL_MapRGB(Surface->format, 0, 0, 0))
{}

TWidgetBasic* TWidgetPacker::Add(std::unique_ptr<TWidgetBasic> child)
{
    // Taken before the push, so it is the new child's own cell: with 2 columns, index 3 means
    // column 1, row 1.
    const int32_t i = Count();
    TWidgetBasic* added = child.get();
    Children.push_back(std::move(child));
    added->SetActive(false);
    added->SetPosition((i % Cols) * Width / Cols + (Width / Cols) / 2 - (added->Rect.w >> 1),
                       (i / Cols) * Height / Rows + (Height / Rows) / 2 - (added->Rect.h >> 1));
    Select(0);
    return added;
}

void TWidgetPacker::Select(int32_t i)
{
    if (Children.empty()) return;
    if (FocusIndex >= 0 && FocusIndex < Count()) Children[static_cast<size_t>(FocusIndex)]->SetActive(false);
    // The remainder keeps the sign in C++, so it is shifted and reduced again: with 3 children, -1
    // becomes 2, which is how SelectLast reaches the end.
    FocusIndex = ((i % Count()) + Count()) % Count();
    Children[static_cast<size_t>(FocusIndex)]->SetActive(true);
    Draw();
}

bool TWidgetPacker::MoveFocus(int32_t direction)
{
    if (Children.empty()) return false;
    auto* inner = dynamic_cast<TWidgetPacker*>(Children[static_cast<size_t>(FocusIndex)].get());
    // The innermost packer moves first. When it wraps it returns false, and this level then steps
    // on to its own next child.
    if (inner && inner->MoveFocus(direction)) return true;
    if (FocusIndex == 0 && direction < 0) {
        SelectLast();
        return false;
    }
    if (FocusIndex == Count() - 1 && direction > 0) {
        SelectFirst();
        return false;
    }
    Select(FocusIndex + direction);
    // Entering a nested packer from either side lands on its nearest leaf, so the walk stays in order.
    if (auto* next = dynamic_cast<TWidgetPacker*>(Children[static_cast<size_t>(FocusIndex)].get())) {
        if (direction > 0)
            next->SelectFirst();
        else
            next->SelectLast();
    }
    return true;
}

void TWidgetPacker::SelectFirst()
{
    Select(0);
    if (auto* inner = dynamic_cast<TWidgetPacker*>(Children.empty() ? nullptr : Children.front().get()))
        inner->SelectFirst();
}

void TWidgetPacker::SelectLast()
{
    Select(-1);
    if (auto* inner = dynamic_cast<TWidgetPacker*>(Children.empty() ? nullptr : Children.back().get()))
        inner->SelectLast();
}

void TWidgetPacker::SetActive(bool active)
{
    Active = active;
    // Only the focused child follows the flag; FocusIndex is kept, so the same child lights up
    // when the packer becomes active again.
    if (FocusIndex >= 0 && FocusIndex < Count()) Children[static_cast<size_t>(FocusIndex)]->SetActive(active);
    Draw();
}

void TWidgetPacker::Draw()
{
    SDL_Surface* s = Surface.get();
    SDL_FillRect(s, nullptr, BackColour);
    for (const auto& child : Children) {
        child->Draw();
        // SDL_BlitSurface writes the clipped rectangle back, so a copy protects the child's Rect.
        SDL_Rect at = child->Rect;
        SDL_BlitSurface(child->Surface.get(), nullptr, s, &at);
    }
}

bool TWidgetPacker::HandleEvent(const SDL_Event& event)
{
    if (!TWidgetBasic::HandleEvent(event)) return false;
    bool result = true;
    if (event.type == SDL_KEYDOWN) {
        if (IsKeyDown(event, SDLK_LEFT))
            MoveFocus(-1);
        else if (IsKeyDown(event, SDLK_RIGHT))
            MoveFocus(1);
        else if (FocusIndex >= 0)
            result = Children[static_cast<size_t>(FocusIndex)]->HandleEvent(event);
    } else {
        const SDL_Event local = LocalEvent(event);
        // The first child to accept the event gets the focus. If none does, the result is still
        // true.
        for (int32_t i = 0; i < Count(); ++i) {
            if (!Children[static_cast<size_t>(i)]->HandleEvent(local)) continue;
            Select(i);
            break;
        }
    }
    if (result) Draw();
    return result;
}
