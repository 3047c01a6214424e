#pragma once
// The core speaks std::string, the widgets QString.

#include <QLineEdit>
#include <QString>
#include <string>

namespace vh::ui {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string str(const QString& s) { return s.toStdString(); }
inline std::string str(const QLineEdit* field) { return field->text().toStdString(); }

}  // namespace vh::ui
