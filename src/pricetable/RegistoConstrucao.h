#pragma once
// The build log: a text file "DUNSEL_yyyy_MM_dd_hh_mm_ss.txt" in the program's folder, created (or
// emptied) by each build that finds articles and size rows, its lines ended by CR LF.
#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "pricetable/CustoUnitario.h"
#include "pricetable/ItensEscritos.h"
#include "runtime/Currency.h"
#include "runtime/Variant.h"

class RegistoConstrucao {
  public:
    static QString NomeFicheiro(const QDateTime& quando);

    // Error 75 (path/file access) naming the file when it cannot be written.
    void Abre(const QString& sPasta, const QDateTime& quando);
    // Writes what is still held; a failure here is not raised, as the build may be ending on an error.
    void Fecha();
    bool Aberto() const { return ficheiro_.isOpen(); }
    QString Ficheiro() const { return ficheiro_.fileName(); }

    // One priced simulated line: code, quantity, unit cost in four decimals, quantity × that cost.
    void LinhaItem(const QString& sCodigo, const vb::Variant& quantidade, const CustoUnitario& custo);
    // One priced size row, each amount with the mask "### ###.00".
    void LinhaDimensao(const QString& sArtigo, vb::Currency custoMP, vb::Currency largura,
                       vb::Currency altura, vb::Currency moi, vb::Currency egf, vb::Currency custoPC);
    // The end of an article: one blank; the article's lines are written to the file (error 75).
    void LinhaFecho();

  private:
    QString& NovaLinha();                    // the line to write, empty
    void Acrescenta(QStringView linha);      // the line, ended by CR LF, added to what is held for the file
    void Descarrega();                       // what is held written to the file (error 75)
    [[noreturn]] void FalhaEscrita() const;  // error 75 naming the file and the reason

    QFile ficheiro_;
    QString linha_;                    // kept with its room from line to line
    std::vector<char16_t> linhaItem_;  // an item line's characters, kept with their room
    std::string saida_;                // the lines not yet written to the file
    ItensEscritos itens_;              // of the article being logged
    size_t proximo_ = 0;               // the place of the next item line in its size row
};
