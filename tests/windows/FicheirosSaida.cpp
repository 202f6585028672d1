#include "FicheirosSaida.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QProcess>

#include "pricetable/windows/VisualizadorRelatorio.h"

QString Corre(const QString& programa, const QStringList& argumentos) {
    QProcess processo;
    processo.start(programa, argumentos);
    EXPECT_TRUE(processo.waitForFinished(60000)) << programa.toStdString();
    EXPECT_EQ(processo.exitCode(), 0)
        << programa.toStdString() << ": " << processo.readAllStandardError().toStdString();
    return QString::fromUtf8(processo.readAllStandardOutput());
}

void ImprimePdf(const windows::VisualizadorRelatorio& visualizador, const QString& ficheiro, int de,
                int ate) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(ficheiro);
    if (de > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(de, ate);
    }
    visualizador.Imprime(printer);
}

QString TextoPdf(const QString& ficheiro, const QStringList& opcoes) {
    return Corre(QStringLiteral("pdftotext"), QStringList(opcoes) << ficheiro << QStringLiteral("-"));
}

QJsonDocument LeComPython(const QString& script, const QString& ficheiro) {
    return QJsonDocument::fromJson(
        Corre(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, ficheiro}).toUtf8());
}
