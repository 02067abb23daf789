#pragma once

#include "documents/TradeDocumentSetup.h"
#include "documents/TradeHeaderFields.h"
#include "documents/ui/DocumentScreen.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStatusBar;

namespace jinlv {

class DateField;
class EmployeePicker;
class SizeMatrixGrid;

// The goods documents — sale (frmXs_xsd), sales return (FrmXs_Thd), purchase receipt (Frmcg_jhd) and purchase
// return (FrmCg_Thd): a header (partner, date, handler, reference number, remark), the size-matrix line grid,
// the totals in the status bar, and the toolbar with the unapproved and approved lists, "审核" and "退单",
// the grid's column and tax settings. Header and lines are saved in the navigator's one transaction; an
// edited document's lines are replaced whole.
class TradeDocumentScreen : public DocumentScreen {
    Q_OBJECT
public:
    TradeDocumentScreen(Session& session, const TradeDocumentSetup& setup, QWidget* parent = nullptr);

    const TradeDocumentSetup& setup() const { return setup_; }
    SizeMatrixGrid* grid() const { return grid_; }
    QStatusBar* statusBar() const { return status_; }

    // WHDJ / YHDJ; the grid is set up again and the banner shows the list's title.
    void showList(bool approved) override;

protected:
    // LM / CS: the grid's column and tax settings.
    void command(const QString& key) override;
    void showFields() override;
    void showBlank() override;
    void setEditable(bool on) override;
    void saveNew() override;
    void saveEdit() override;

private:
    bool writeHeader();
    void partnerChosen();
    void showTotals();

    TradeDocumentSetup setup_;
    QString bannerTitle_;
    QLineEdit* reference_;     // Text7
    QLineEdit* partnerName_;   // Text9
    DateField* date_;          // UC_date1
    EmployeePicker* handler_;  // UC_ZY1
    QPlainTextEdit* remark_;   // Text21
    SizeMatrixGrid* grid_;     // UC_FlexGrid_Xsd1
    QLabel* enteredBy_;        // Kpryname
    QLabel* approvedBy_;       // Shryname
    QStatusBar* status_;       // StatusBar1
    QLabel* panels_[8];
};

}  // namespace jinlv
