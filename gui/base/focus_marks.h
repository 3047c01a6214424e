#pragma once
// The mark of the keyboard's focus that every window shares: the control that has the focus is
// framed in the highlight colour, two pixels inside its own bounds, so that nothing moves or
// grows; a bordered label is boxed in the window's text colour rather than its own, so that no
// read-only box looks like the focused field. Everything else is drawn by the desktop's style.

#include <QProxyStyle>

namespace vh::ui {

class FocusMarkStyle : public QProxyStyle {
public:
    FocusMarkStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

// The application draws with FocusMarkStyle (the desktop's style beneath it).
void useFocusMarks();

}  // namespace vh::ui
