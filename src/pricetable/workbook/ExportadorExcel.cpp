#include "pricetable/workbook/ExportadorExcel.h"

#include <xlsxwriter.h>

#include <vector>

#include "pricetable/Twips.h"
#include "runtime/Conversions.h"
#include "runtime/VbError.h"

namespace {

const QString kSource = QStringLiteral("ExportaExcel");
constexpr double kPixelsPerCharacter = 7.0;  // the width unit of a worksheet column at its default font

void Check(lxw_error error) {
    if (error != LXW_NO_ERROR)
        vb::Raise(1000 + static_cast<int>(error), QString::fromUtf8(lxw_strerror(error)), kSource);
}

// A cell of the table in the row below the captions; nothing for an empty value.
void WriteCell(lxw_worksheet* sheet, int row, int col, const vb::Variant& value, bool numeric,
               lxw_format* format) {
    if (value.IsNull() || value.IsEmpty()) return;
    const auto r = static_cast<lxw_row_t>(row + 1);
    const auto c = static_cast<lxw_col_t>(col);
    if (numeric && vb::IsNumeric(value))
        Check(worksheet_write_number(sheet, r, c, vb::CDbl(value), format));
    else
        Check(worksheet_write_string(sheet, r, c, vb::CStr(value).toUtf8().constData(), nullptr));
}

}  // namespace

int ExportadorExcel::Linhas() const { return rs_ == nullptr ? 0 : rs_->Store()->RowCount(); }

vb::Variant ExportadorExcel::Valor(int linha, int coluna) const { return rs_->Store()->Value(linha, coluna); }

bool ExportadorExcel::Numerica(int coluna) const {
    return colunas_[static_cast<size_t>(coluna)].Numerica(rs_->Store()->FieldAt(coluna).type);
}

void ExportadorExcel::Grava(const QString& fileName) const {
    const QByteArray path = fileName.toUtf8();
    lxw_workbook* book = workbook_new(path.constData());
    if (book == nullptr) vb::Raise(1000, QStringLiteral("O livro não pôde ser criado: ") + fileName, kSource);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* heading = workbook_add_format(book);
    format_set_bold(heading);

    const auto columns = static_cast<int>(colunas_.size());
    std::vector<lxw_format*> formats(colunas_.size(), nullptr);
    for (int col = 0; col < columns; ++col) {
        const ColunaGrelha& coluna = colunas_[static_cast<size_t>(col)];
        if (!coluna.formato.isEmpty()) {
            formats[static_cast<size_t>(col)] = workbook_add_format(book);
            format_set_num_format(formats[static_cast<size_t>(col)], coluna.formato.toUtf8().constData());
        }
        if (coluna.larguraTwips > 0)
            worksheet_set_column(sheet, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col),
                                 Pixels(coluna.larguraTwips) / kPixelsPerCharacter, nullptr);
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(col), coluna.caption.toUtf8().constData(),
                               heading);
    }
    try {
        for (int row = 0; row < Linhas(); ++row)
            for (int col = 0; col < columns; ++col)
                WriteCell(sheet, row, col, Valor(row, col), Numerica(col), formats[static_cast<size_t>(col)]);
    } catch (...) {
        workbook_close(book);
        throw;
    }
    Check(workbook_close(book));
}
