// SPDX-License-Identifier: GPL-3.0-or-later
// Every key and click of the game, one row each, in five groups: the one list behind the controls that
// F1 shows in a match, the README's tables and the manual page (tools/controls_table.cpp writes both,
// and a test holds them to it). A row's brief text is what the match shows; the documents add the detail.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// What a player's first match says in its messages.
constexpr const char* ControlsHint = "F1 shows the controls";

enum class TControlGroup : uint8_t { Moving, AimingAndFiring, Weapons, Camera, Menus };
constexpr size_t ControlGroupCount = 5;

struct TControl {
    TControlGroup Group;
    const char* Where;  // "match", "match, " and the moment, or another screen
    const char* Keys;
    const char* Brief;
    const char* Detail;  // follows the brief in the documents: starts with its own punctuation or a space
};

// In group order.
std::span<const TControl> ControlsTable();
const char* ControlGroupTitle(TControlGroup group);
// The documents' text of a row: the brief, then the detail.
std::string ControlText(const TControl& control);
// When a row applies, for the players in a match: "" for the whole match, else the moment or the screen.
std::string ControlMoment(const TControl& control);
// The rows of the match itself (not those of its escape menu, which shows its own, or of other screens).
bool ControlInMatch(const TControl& control);
// The README's tables: a heading and a table of where, keys and text for every group.
std::string ControlsMarkdown();

// The lines around the tables in the README.
constexpr const char* ControlsBegin =
    "<!-- The tables of controls are written by fracassor_controls --update README.md from the game's own list. -->";
constexpr const char* ControlsEnd = "<!-- End of the tables of controls. -->";
// The README with ControlsMarkdown between its two marker lines; false when it lacks them.
bool SpliceControls(std::string& readme);
