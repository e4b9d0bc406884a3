// SPDX-License-Identifier: GPL-3.0-or-later
// The spine of the program: the stack of screens that the action codes drive, and Main's loop.
#pragma once
#include "u_data_basicscreen.h"
#include "u_data_stack.h"

#include <fcntl.h>

struct TScreenEntry {
    uint8_t Action;
    std::unique_ptr<TBasicScreen> Screen;
};

class TScreenStack : public TOwningStack<TScreenEntry> {
public:
    TScreenStack(TDisplay& display, TContext& context, TFont& font, TNoise& noise);

    void ApplyAction(uint8_t action);
    // Puts a built screen on top under the code that asked for it.
    void PushScreen(uint8_t action, std::unique_ptr<TBasicScreen> screen);
    void PopScreen();
    TBasicScreen* CurrentScreen() const;

    TDisplay& Display;
    TContext& Context;
    TFont& Font;
    TNoise& Noise;

private:
    std::unique_ptr<TBasicScreen> MakeScreen(uint8_t action);
};

// Creates the shared objects, runs the screens until none is left, and tears down in order. The settings
// file is kept in the open folder given (the working directory by default).
void Main(int settingsFolder = AT_FDCWD);
