#include "document/charactereditor.h"

#include "core/consolecode.h"

#include "predef/pdfile.h"

namespace glintmark {

namespace {

// How a brush paints an editor cell. Editor cells keep their size: a glyph
// changes only the picture and the border; a block stamp paints nothing.
std::vector<CellWrite> character_writes(const CharacterGrid::Cells &cells, const Brush &brush, int k)
{
    const auto *glyph = std::get_if<GlyphBrush>(&brush);
    // A code the console would misread never reaches the drawing.
    if (glyph && !console_code_problem(glyph->code)) {
        Cell cell = cells[k];
        cell.look.picture = glyph->small;
        cell.look.border = false;
        cell.code = glyph->code;
        return {{k, cell}};
    }
    if (std::holds_alternative<EraserBrush>(brush))
        return {{k, Cell{}}};
    return {};
}

constexpr int kOriginal = 0;
constexpr int kNew = kBlockCells;

SaveStep step(SaveStep::Kind kind, std::string message) { return {kind, std::move(message)}; }

} // namespace

CharacterEditor::CharacterEditor() : CharacterGrid(character_writes) {}

Predef CharacterEditor::drawing() const
{
    Predef predef{name_};
    for (int k = 0; k < kBlockCells; ++k)
        predef.codes[k] = cell(k).code;
    predef.width = extent_.width;
    predef.height = extent_.height;
    return predef;
}

GridView CharacterEditor::view() const
{
    GridView view;
    for (int k = 0; k < kBlockCells; ++k)
        view.cells[k] = cell(k).look;
    if (shown_) {
        view.width_text = std::to_string(extent_.width);
        view.height_text = std::to_string(extent_.height);
    }
    return view;
}

// ---- Opening ---------------------------------------------------------------

EditorStart CharacterEditor::startNew(State &state, const PredefLibrary &library)
{
    // The list needs one place for the save.
    if (library.isFull())
        return EditorStart::ListFull;
    state.layout = Layout::Edit;
    startOver({});
    name_.clear();
    edits_.reset();
    extent_ = {};
    shown_ = true;
    return EditorStart::Started;
}

EditorStart CharacterEditor::startEdit(State &state, const PredefLibrary &library)
{
    const std::optional<Predef> selected = library.selected();
    if (!selected)
        return EditorStart::NoSelection;
    if (library.isFull())
        return EditorStart::ListFull;
    state.layout = Layout::Edit;
    // Only the pictures come over from the preview: every editor cell keeps
    // the border and the 210 x 210 of a blank cell.
    CharacterGrid::Cells cells{};
    for (int k = 0; k < kBlockCells; ++k) {
        cells[k].code = selected->codes[k];
        cells[k].look.picture = library.preview().cells[k].picture;
    }
    startOver(cells);
    name_ = selected->name;
    edits_ = library.selectedIndex();
    extent_ = {selected->width, selected->height};
    shown_ = true;
    return EditorStart::Started;
}

void CharacterEditor::load(const Predef &predef)
{
    // Each cell shows the code's small picture without a border, as "New"
    // leaves a cell after drawing, and keeps its size.
    CharacterGrid::Cells cells{};
    for (int k = 0; k < kBlockCells; ++k) {
        const Code code = predef.codes[k];
        cells[k].code = code;
        if (code != kBlankCode) {
            cells[k].look.picture = cell_for_code(code).look.picture;
            cells[k].look.border = false;
        }
    }
    startOver(cells);
    remeasure();
}

// ---- Drawing ---------------------------------------------------------------

void CharacterEditor::remeasure()
{
    BlockCodes codes{};
    for (int k = 0; k < kBlockCells; ++k)
        codes[k] = cell(k).code;
    extent_ = measure_extent(codes);
    shown_ = true;
}

Changes CharacterEditor::followed(Changes changes)
{
    remeasure();
    Changes editor;
    editor.editor = true;
    editor.modified = changes.cells.any();
    return editor;
}

Changes CharacterEditor::clear()
{
    dropStroke();
    Changes changes = replace({}, step_name::kClear);
    changes.modified = true;
    return changes;
}

// ---- Saving ----------------------------------------------------------------

SaveStep CharacterEditor::write(PredefLibrary &library, FileWriter &writer)
{
    const std::string file = library.saveFile(name_, edits_);
    // A character read from another folder (the installed starter set is
    // read only) is saved as a file of its own in the save folder.
    const int target = library.saveTarget(name_, edits_);
    const std::string came_from = library.isElsewhere(target) ? library.folderOf(target).parent_path().string() : "";
    const FileResult written = library.save(drawing(), edits_, writer);
    if (!written)
        return step(SaveStep::Kind::Failed,
                    (library.folder() / file).string() + " could not be saved.\n" + written.error);
    std::string message = name_ + " has been saved successfully.";
    if (!came_from.empty())
        message += "\n" + name_ + " came from " + came_from + ", which is only read; it was saved to "
                   + (library.folder() / file).string() + ".";
    return step(SaveStep::Kind::Saved, std::move(message));
}

SaveStep CharacterEditor::save(PredefLibrary &library, FileWriter &writer)
{
    const std::string refusal = name_refusal(name_);
    if (!refusal.empty())
        return step(SaveStep::Kind::Refused, refusal);
    if (library.fileExists(library.saveFile(name_, edits_))) {
        std::string note = fillCompareView(library);
        confirming_ = true;
        return step(SaveStep::Kind::Asking, std::move(note));
    }
    return write(library, writer);
}

// "New" shows the drawing, "Original" the file the save would replace, read
// now. Returns a note when that file is no longer what was loaded (changed
// by another program or instance, or unreadable), else empty.
std::string CharacterEditor::fillCompareView(PredefLibrary &library)
{
    // Only pictures are copied: every cell keeps the border and the size it
    // was loaded with.
    compare_.fill(blank_cell());
    for (int k = 0; k < kBlockCells; ++k)
        compare_[kNew + k].picture = cell(k).look.picture;

    // The entry the save would replace comes up in the list; a file saved
    // under a new name while editing, or put there from outside, has none,
    // and the list's selection stays where it is.
    const int entry = library.saveTarget(name_, edits_);
    if (entry >= 0)
        library.select(entry);

    // "Original" shows the file as it is on disk now, whatever was loaded: a
    // file that cannot be read leaves the frame blank.
    const std::string file = library.saveFile(name_, edits_);
    const PdRead read = read_pd_file(library.folder() / file);
    if (read.predef) {
        for (int k = 0; k < kBlockCells; ++k)
            compare_[kOriginal + k].picture = code_look(read.predef->codes[k]);
    }
    if (entry < 0)
        return {};
    if (!read.predef)
        return file + " cannot be read now (" + pd_refusal(read) + "); it may have been changed since it was loaded.";
    Predef loaded = library.entry(entry).predef;
    loaded.name.clear();
    if (*read.predef != loaded)
        return file + " has changed on disk since it was loaded; \"Original\" shows it as it is now.";
    return {};
}

SaveStep CharacterEditor::confirmOverwrite(PredefLibrary &library, FileWriter &writer)
{
    // "Yes" answers a question; without one there is nothing to confirm.
    if (!confirming_)
        return step(SaveStep::Kind::Refused, {});
    SaveStep result = write(library, writer);
    confirming_ = false;
    return result;
}

SaveStep CharacterEditor::abortOverwrite()
{
    confirming_ = false;
    return step(SaveStep::Kind::Aborted, "File Save Aborted");
}

} // namespace glintmark
