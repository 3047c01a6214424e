#pragma once
// Widgets that Qt would publish as something else: a label that shows a result (named by its
// caption, its figure read as text), a picture that is pressed like a button, and a chart.

class QString;
class QWidget;

namespace vh::ui {

enum class AccessibleKind { Result = 1, Picture, Chart };

// From now on `widget` is published as `kind`; an interface made for it before is made anew.
void setAccessibleKind(QWidget* widget, AccessibleKind kind);

// A result without a name of its own is named by the caption whose buddy it is, as the caption
// reads when asked, after `part` ("Owning").
void setAccessiblePart(QWidget* widget, const QString& part);

}  // namespace vh::ui
