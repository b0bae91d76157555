#pragma once

#include <QDialog>

class QLabel;

/// The call status window: dials one number through the modem, tells the user to pick up the phone, logs the
/// outgoing call and holds the line until it closes.
///
/// It frees the port from caller identification before it dials, and every way of closing it acts as Disconnect:
/// a dial still under way is hung up, the port is closed, and caller identification starts again when its setting is
/// on. A port that cannot be opened or written ends the dial with the port's error as the status, and logs nothing.
class frmDialStatus : public QDialog {
    Q_OBJECT

public:
    /// `number` is shown and logged as given; `contactID` is 0 for none.
    frmDialStatus(const QString& number, int contactID = 0, QWidget* parent = nullptr);
    ~frmDialStatus() override;

    /// Whether a call status window is open, dialling or holding the line.
    static bool anyOpen();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Dial();
    void showStage();
    void dialled();
    void logCall();
    void endWith(const QString& text);
    void release();

    QString mNumber;
    int mContactID;
    QLabel* mDisplay;
    bool mActivated = false;
    /// This window's dial holds the modem.
    bool mHolding = false;
};
