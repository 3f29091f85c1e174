#pragma once
#include "platform/grid/grid_model.h"
#include <QString>

// The part of the text in a grid's open editor that is selected, in characters: a typed key or
// a paste replaces it, so the typing rules measure the text without it. The editor opens with
// its whole text selected; text set from code leaves the cursor at its end with nothing
// selected; the view reports every change the user makes. Kept with the model, for the
// model's life.
namespace q40 {

struct EditSelection {
    int start = 0;
    int length = 0;
};

EditSelection EditSelectionOf(const GridModel& grid);
// Clamped to the editor's text.
void SetEditSelection(GridModel& grid, EditSelection selection);
// What stays of the editor's text once the selection is replaced.
QString EditTextWithoutSelection(const GridModel& grid);

} // namespace q40
