#pragma once

// How the history entry editor is opened: the kind of entry (its fromTag)
// and what it does with it (its editTag).
namespace HistoryEditor {

enum class FromTag {
    Allergy = 1,
    Past = 2,
    Chronic = 3,
};

enum class EditTag {
    // From a history list.
    Add = 1,
    Edit = 2,
    // From one disease's entries: a further description of that disease, or one of its entries.
    AddToDisease = 3,
    EditInDisease = 4,
};

} // namespace HistoryEditor
