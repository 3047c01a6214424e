#include "gui/base/program_icon.h"

#include <QDirIterator>

namespace vh::ui {

QIcon programIcon() {
    QIcon icon;
    // Every size the build rendered from the scalable drawing (":/icons/48x48/vardenholt.png").
    QDirIterator sizes(":/icons", QDir::Dirs | QDir::NoDotAndDotDot);
    while (sizes.hasNext()) icon.addFile(sizes.next() + "/vardenholt.png");
    return icon;
}

}  // namespace vh::ui
