#include "GrelhaTeste.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

void GrelhaTeste::Mostra(ado::RecordsetRef rs) {
    J().rsValores = std::move(rs);
    J().MostraTabela();
    Processa();
}

void GrelhaTeste::EscreveNaCelula(int row, int col, const QString& texto) {
    windows::GrelhaDados& grelha = J().Grelha();
    grelha.setFocus();
    grelha.setCurrentIndex(grelha.model()->index(row, col));
    QTest::keyClick(&grelha, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, texto);
    QTest::keyClick(editor, Qt::Key_Return);
    Processa();
}

void GrelhaTeste::Clica(QWidget& botao) {
    QTest::mouseClick(&botao, Qt::LeftButton);
    Processa();
}
