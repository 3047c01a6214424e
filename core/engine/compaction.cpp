/*
 * Shrinks an in-memory loan image by zeroing its unused header records and cutting it after the
 * last row. It also removes a leftover compaction copy.
 */
#include "core/engine/compaction.h"

#include "core/common/file_ops.h"
#include "core/formats/loan_records.h"

namespace vh {

void DeleteEmptyData(RecordImage& image, long paymentCount) {
    const Record zeros{};
    for (long gap : {4L, 5L, 8L, 9L, 10L}) image.write(gap, zeros);
    image.truncate(rowRecord(paymentCount));
}

bool removeStaleCompactionCopy(const std::string& folder) {
    return removeFile(joinPath(folder, kCompactionCopyName));
}

}  // namespace vh
