// The command palette: twenty coloured entries that insert command
// texts into the editor.
#pragma once

#include <QString>
#include <QWidget>
#include <array>

namespace ziglet {

class GraphicLabel;

struct PaletteEntry {
    int number;  // 1 … 20, the order of the table
    const char16_t* caption;
    int x, y, width, height;
    bool large;              // the larger caption font
    unsigned back, pressed;  // RGB
    const char16_t* text;
    bool lineBreak;  // CR LF follows the text
};

// Top to bottom as the palette shows them.
extern const std::array<PaletteEntry, 20> PaletteEntries;

// The text an entry inserts, with its line break.
QString PaletteText(const PaletteEntry& entry);

class CommandPalette : public QWidget {
    Q_OBJECT
public:
    explicit CommandPalette(QWidget* parent);

    // Entries 1 … 20.
    GraphicLabel* entry(int number) const { return entries_[number - 1]; }

signals:
    // The mouse was released on an entry.
    void EntryReleased(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<GraphicLabel*, 20> entries_{};
};

}  // namespace ziglet
