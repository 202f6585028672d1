#pragma once
// A main window on a database of its own with the system's tables (SQLite in memory unless a test
// names another backend), shown and active, with the user-interface services recorded; the
// program's folder is a temporary one.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "ado/SessaoDados.h"
#include "pricetable/windows/frmVelmora.h"
#include "runtime/UiServices.h"

// A parameter only for the cases that run on every backend (they override Base).
class JanelaTeste : public ::testing::TestWithParam<ado::Backend> {
  protected:
    virtual ado::Backend Base() const { return ado::Backend::Sqlite; }
    void SetUp() override;
    void TearDown() override;

    void Executa(const QString& sql, const ado::Params& params = {});
    void Grupo(const QString& cod, const QString& descr);
    void Familia(const QString& grupo, const QString& cod, const QString& descr);
    void SubFamilia(const QString& grupo, const QString& familia, const QString& cod, const QString& descr);

    // The user puts the focus in a field, replaces its text by typing, and leaves it with Tab.
    void Escreve(int index, const QString& texto);
    void EscreveESai(int index, const QString& texto);
    void Tab();
    void Reativa();
    // Lets queued work (a field taking the focus back) run.
    static void Processa();
    QWidget* Foco() const;

    // Runs `acao` on the modal dialog that the next step opens.
    static void NoDialogo(std::function<void(QWidget*)> acao);

    windows::frmVelmora& J() { return *janela; }

    vb::ScopedRecordingUi ui;
    QTemporaryDir pasta;
    std::shared_ptr<ado::SessaoDados> bd;
    std::unique_ptr<windows::frmVelmora> janela;
    int fins = 0;  // times the window ended the program
};
