#pragma once
// What a screen reader says of a window's controls. A field or a result is named by the caption
// the window shows beside or above it, so that its name holds the caption's words; where a window
// shows one caption twice (its two halves, its two loans) the name also says which part the
// control belongs to. Names and descriptions are invisible: nothing on the screen changes.

#include <QString>

class QLabel;
class QWidget;

namespace vh::ui {

// The caption's words as a name: without "&" marks, runs of spaces, line breaks or a closing colon.
QString captionWords(const QString& caption);

// `field` (an entry, a list, an option, or a label that shows a result) named by `caption`, the
// label beside it, which becomes its buddy; `part` ("Owning") goes in front when the window shows
// the caption twice. A result follows its caption's text; call it again for another field when the
// caption's text changes.
void nameByCaption(QWidget* field, QLabel* caption, const QString& part = {});

// `field` named `name`: a caption that stands elsewhere (a frame's title, the option a list
// belongs to) or a button's tooltip. A list the user types into is named with its entry field, any
// other list by a caption that is never shown.
void nameField(QWidget* field, const QString& name);

// A label that shows a computed figure or sentence: named `name`, and read as a read-only field
// is, its figure as its text.
void nameResult(QLabel* result, const QString& name);

// A picture that acts when clicked (the calculator picture): named `name`, pressed through the
// accessibility bus as a click would.
void namePicture(QLabel* picture, const QString& name);

// A chart: named `name`, `description` saying what it shows in words.
void nameChart(QWidget* chart, const QString& name, const QString& description);

// What the window is for, said when it opens.
void describeWindow(QWidget* window, const QString& purpose);

}  // namespace vh::ui
