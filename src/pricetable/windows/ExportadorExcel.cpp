#include "pricetable/windows/ExportadorExcel.h"

#include <xlsxwriter.h>

#include <vector>

#include "pricetable/windows/RecordsetModel.h"
#include "pricetable/windows/Twips.h"
#include "runtime/Conversions.h"
#include "runtime/VbError.h"

namespace windows {
namespace {

const QString kSource = QStringLiteral("ExportaExcel");
constexpr double kPixelsPerCharacter = 7.0;  // the width unit of a worksheet column at its default font

void Check(lxw_error error) {
    if (error != LXW_NO_ERROR)
        vb::Raise(1000 + static_cast<int>(error), QString::fromUtf8(lxw_strerror(error)), kSource);
}

void WriteCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const RecordsetModel& model, int tableRow,
               lxw_format* format) {
    const vb::Variant value = model.Value(tableRow, col);
    if (value.IsNull() || value.IsEmpty()) return;
    if (model.Numerico(col) && vb::IsNumeric(value))
        Check(worksheet_write_number(sheet, row, col, vb::CDbl(value), format));
    else
        Check(worksheet_write_string(sheet, row, col, vb::CStr(value).toUtf8().constData(), nullptr));
}

}  // namespace

void ExportadorExcel::Grava(const QString& fileName) const {
    const QByteArray path = fileName.toUtf8();
    lxw_workbook* book = workbook_new(path.constData());
    if (book == nullptr) vb::Raise(1000, QStringLiteral("O livro não pôde ser criado: ") + fileName, kSource);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* heading = workbook_add_format(book);
    format_set_bold(heading);

    const int columns = model_.columnCount();
    std::vector<lxw_format*> formats(static_cast<size_t>(columns), nullptr);
    for (int col = 0; col < columns; ++col) {
        const QString mask = model_.Formato(col);
        if (!mask.isEmpty()) {
            formats[static_cast<size_t>(col)] = workbook_add_format(book);
            format_set_num_format(formats[static_cast<size_t>(col)], mask.toUtf8().constData());
        }
        if (model_.Largura(col) > 0)
            worksheet_set_column(sheet, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col),
                                 Pixels(model_.Largura(col)) / kPixelsPerCharacter, nullptr);
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(col),
                               model_.Caption(col).toUtf8().constData(), heading);
    }
    try {
        for (int row = 0; row < model_.rowCount(); ++row)
            for (int col = 0; col < columns; ++col)
                WriteCell(sheet, static_cast<lxw_row_t>(row + 1), static_cast<lxw_col_t>(col), model_, row,
                          formats[static_cast<size_t>(col)]);
    } catch (...) {
        workbook_close(book);
        throw;
    }
    Check(workbook_close(book));
}

}  // namespace windows
