// Stands in for the match screen until it exists: a line saying so, and Escape hands over to the
// statistics screen as the end of a match would, so the whole flow of the front end can be walked.
// The statistics are reset for the configured teams, as the start of a match does.
#pragma once
#include "u_data_basicscreen.h"

class TGamePlaceholder : public TBasicScreen {
public:
    TGamePlaceholder(TDisplay& display, TContext& context, TFont& font, TNoise& noise);

    uint8_t Run() override;

    SurfacePtr Message;
    SurfacePtr Hint;
};
