/*
 * Plans and drives the download of the current on-board configuration to the keyboard. plan reads
 * every key of both layer files, checks how many macro keys there are and how long their macros
 * are, and builds the whole run as a list of steps: each macro key's slot reports, placed before
 * the layer report that holds that key, the layer reports themselves, then the slots no key took,
 * cleared behind a pause. start checks the files and plans, then advance walks the list. The ack,
 * drain and pause timers and onAcknowledged0x19 each call back into advance, and finish ends every
 * run, whether it succeeded or failed, and turns the controls back on.
 */
#include "ui/mainwidget/devicePage/profiles/DOnboardDownload.h"

#include "config/customKeyInfo.h"
#include "config/fixedText.h"
#include "config/macroItemInfo.h"
#include "config/xmlInterface.h"
#include "device/MainHidInterFace.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardConfigs.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardPage.h"
#include "ui/mainwidget/devicePage/profiles/onboardReports.h"
#include "ui_DDevicePage.h"
#include "widgets/CbNotice.h"
#include "widgets/DSaveOutcome.h"

#include <QDebug>

namespace {
// The operateType value that marks a key as playing a macro; both passes of plan test it.
const int kMacroKey = 1;
}

DOnboardDownload::DOnboardDownload(DDevicePage &page)
    : QObject(&page), m_page(page)
{
    // Single-shot: each wait for an acknowledgement is armed anew, either by advance or after a
    // resend.
    m_ackTimer.setSingleShot(true);
    m_ackTimer.setInterval(ackTimeoutMs);
    connect(&m_ackTimer, &QTimer::timeout, this, &DOnboardDownload::onAckTimeout);
    m_pauseTimer.setSingleShot(true);
    // A coarse timer may fire a few percent early; the pause is a minimum.
    m_pauseTimer.setTimerType(Qt::PreciseTimer);
    m_pauseTimer.setInterval(pauseMs);
    // When the pause ends it is marked as taken and the run resumes, so the pauseBefore step goes
    // out on this advance.
    connect(&m_pauseTimer, &QTimer::timeout, this, [this]() {
        m_paused = true;
        advance();
    });
    // Repeats every drainPollMs. It keeps polling while the open device still has queued commands;
    // a closed or lost device counts as drained, so the pause still starts.
    m_drainTimer.setInterval(drainPollMs);
    connect(&m_drainTimer, &QTimer::timeout, this, [this]() {
        if (m_hid && m_hid->isOpen() && m_hid->commandQueueSize() > 0)
            return;
        m_drainTimer.stop();
        m_pauseTimer.start();
    });
}

bool DOnboardDownload::plan()
{
    // Cleared first, so a refused plan leaves no steps from an earlier run.
    m_steps.clear();
    xmlInterface *xml = m_page.m_xml;
    if (!xml || !m_page.m_onboardPage)
        return false;
    const QList<SoftKeyboardButCustom *> positions = m_page.m_onboardPage->getKeyButtonList();
    // The configuration index as the text key the layer files use; index 2, for example, gives
    // "2".
    const QByteArray key = QByteArray::number(m_page.m_onboardConfigIndex);
    const std::string macroPath = m_page.m_macroFilePath.toLocal8Bit().toStdString();

    // Macro keys are counted and their macros measured before anything goes out.
    struct Position
    {
        // One key position in one layer. keyCode is handed a null item for a position whose
        // hasItem is false.
        bool hasItem = false;
        customKeyInfo item;
    };
    // Each layer keeps every position in button order, assigned or not, so the second pass emits
    // one code per position.
    QList<Position> layers[2];
    int macroKeys = 0;
    bool tooLong = false;
    for (int layer = 0; layer < 2; ++layer) {
        const std::string path = m_page.m_onboardConfigs->layerPath(layer);
        for (SoftKeyboardButCustom *cap : positions) {
            Position position;
            // A button whose key value is 0 is not read. The keyCode preset to -1 stays -1 when
            // the file holds no item for the key, and that is how hasItem is decided.
            if (cap->getKeyDec() != 0) {
                fixedTextCopy(position.item.keyCode, "-1");
                const QByteArray code = QByteArray::number(cap->getKeyDec());
                xml->GetKeyItem(path, key.constData(), code.constData(), &position.item);
                position.hasItem = fixedTextRead(position.item.keyCode).toInt() != -1;
            }
            if (position.hasItem && fixedTextRead(position.item.operateType).toInt() == kMacroKey) {
                ++macroKeys;
                std::list<macroItemInfo> events;
                xml->SelectAll(macroPath, position.item.Value, std::string(), &events);
                // tooLong stays set once any macro exceeds maxMacroEvents. Every position is still
                // counted, so the slot check below sees all the macro keys.
                tooLong = tooLong || int(events.size()) > onboardReports::maxMacroEvents;
            }
            layers[layer].append(position);
        }
    }
    // Both checks come before any step is built, so a refusal sends nothing; plan returns false
    // and start stops there.
    if (macroKeys > onboardReports::slotCount) {
        m_page.m_notice->showNotice(DDevicePage::tr("At most 10 macro keys"), m_page.getNoticePoint());
        return false;
    }
    if (tooLong) {
        m_page.m_notice->showNotice(DDevicePage::tr("Macro too long for the keyboard"), m_page.getNoticePoint());
        return false;
    }

    // One slot counter runs across both layers, so macro keys take slots in layer order, then
    // button order. For example, two Default-layer macros and one FN1 macro get slots 0, 1 and 2.
    int slot = 0;
    for (int layer = 0; layer < 2; ++layer) {
        QByteArray bytes;
        int reportNumber = 0;
        for (int n = 0; n < layers[layer].size(); ++n) {
            const Position &position = layers[layer].at(n);
            int keySlot = 0;
            if (position.hasItem && fixedTextRead(position.item.operateType).toInt() == kMacroKey) {
                // The macro is read again here rather than kept from the first pass. Its slot
                // reports go into the steps ahead of the layer report that carries this key.
                keySlot = slot++;
                std::list<macroItemInfo> events;
                xml->SelectAll(macroPath, position.item.Value, std::string(), &events);
                const QByteArray image = onboardReports::slotImage(QList<macroItemInfo>(events.begin(), events.end()),
                                                                   QByteArray(position.item.mode),
                                                                   QByteArray(position.item.repeatNum));
                for (const QByteArray &report : onboardReports::slotReports(keySlot, image))
                    m_steps.append({report, true, false});
            }
            bytes += onboardReports::keyCode(position.hasItem ? &position.item : nullptr, keySlot);
            // Each position adds four bytes. A report is cut when it is full or at the layer's
            // last position, so a layer's last report may be shorter.
            const bool full = bytes.size() == 4 * onboardReports::positionsPerReport;
            if (full || n == layers[layer].size() - 1) {
                // Only the first report that layerReports builds is kept. Its byte 4 is
                // overwritten with the report's number within its layer, and the count starts
                // again from 0 for FN1.
                QByteArray report = onboardReports::layerReports(layer, bytes).first();
                report[4] = char(reportNumber++);
                m_steps.append({report, false, false});
                bytes.clear();
            }
        }
    }
    // Slots that no macro key took are written with a zero-filled image. The first chunk of the
    // first such slot carries pauseBefore, so the pause falls between the used slots and the
    // clearing. When every slot is used, no step pauses.
    const QByteArray empty(onboardReports::slotImageSize, '\0');
    for (int free = slot; free < onboardReports::slotCount; ++free) {
        const QList<QByteArray> reports = onboardReports::slotReports(free, empty);
        for (int chunk = 0; chunk < reports.size(); ++chunk)
            m_steps.append({reports.at(chunk), true, free == slot && chunk == 0});
    }
    return true;
}

void DOnboardDownload::start()
{
    // A second start during a run, or a start with no device, does nothing.
    if (m_running || !m_page.m_currentHid)
        return;
    qDebug().noquote() << "-------------------------- *** Start Onboard Download *** --------------------------";
    // What goes to the keyboard is what the files hold: all of the user's
    // last change, or nothing.
    if (!m_page.m_onboardConfigs->readyToPassOn(DSaveOutcome::PassedOn::Download,
                                                DDevicePage::tr("Download config failed, Please try again"))
        || !plan())
        return;
    m_page.m_form->label_LogMsg->setText(QStringLiteral("Write Start"));
    // The device is taken once. Every later send and deviceLeaving use this pointer, which
    // QPointer clears if the device object is destroyed.
    m_hid = m_page.m_currentHid;
    m_running = true;
    // m_acked starts true so the first macro step need not wait, and m_last0x19 holds 64 zero
    // bytes until a macro report goes out.
    m_acked = true;
    m_paused = false;
    m_timeouts = 0;
    m_next = 0;
    m_last0x19 = QByteArray(64, '\0');
    // The controls go off before the first report, and only finish turns them back on.
    setControlsEnabled(false);
    advance();
}

bool DOnboardDownload::send(const QByteArray &report)
{
    if (!m_hid || !m_hid->isOpen())
        return false;
    // sendHidData takes a non-const pointer, so a copy is passed. 64 bytes go out, and a negative
    // result counts as failure.
    QByteArray copy = report;
    return m_hid->sendHidData(reinterpret_cast<unsigned char *>(copy.data()), 64) >= 0;
}

// Sends steps in order until one must wait. A pause not yet taken starts the drain poll, which
// then starts the pause timer. A macro step waits while the previous macro report is
// unacknowledged, but layer steps never wait for an acknowledgement. The isActive checks keep a
// reentry from restarting a timer that is already running.
void DOnboardDownload::advance()
{
    while (m_running && m_next < m_steps.size()) {
        const Step &step = m_steps.at(m_next);
        if (step.pauseBefore && !m_paused) {
            if (!m_pauseTimer.isActive() && !m_drainTimer.isActive())
                m_drainTimer.start();
            return;
        }
        if (step.macro && !m_acked) {
            if (!m_ackTimer.isActive())
                m_ackTimer.start();
            return;
        }
        // A refused write fails the run, and m_next still points at the step that was not sent.
        if (!send(step.report)) {
            finish(false);
            return;
        }
        // A sent macro report becomes the one a timeout resends, and its resend count starts again
        // from zero.
        if (step.macro) {
            m_last0x19 = step.report;
            m_acked = false;
            m_timeouts = 0;
        }
        ++m_next;
    }
    // The loop also stops when the run was ended meanwhile; nothing more happens in that case.
    if (!m_running)
        return;
    // The last macro report counts only once the keyboard has acknowledged
    // it, like every one before it; a silent keyboard fails the download.
    if (!m_acked) {
        if (!m_ackTimer.isActive())
            m_ackTimer.start();
        return;
    }
    finish(true);
}

// Every acknowledgement is taken as the one for m_last0x19, and it is ignored outside a run.
void DOnboardDownload::onAcknowledged0x19()
{
    if (!m_running)
        return;
    m_acked = true;
    m_ackTimer.stop();
    // Not from inside the transport's signal: the next report goes from the
    // event loop.
    QTimer::singleShot(0, this, &DOnboardDownload::advance);
}

void DOnboardDownload::onAckTimeout()
{
    // The timer may fire after the acknowledgement has already arrived, and that timeout is
    // ignored.
    if (!m_running || m_acked)
        return;
    // A keyboard that has gone will not answer: no resend, no more waiting.
    if (!m_hid || !m_hid->isOpen()) {
        finish(false);
        return;
    }
    // With resendLimit 3, timeouts 1 to 3 each resend the same report and restart the wait. The
    // fourth timeout fails the run, so a silent keyboard ends it after four waits of ackTimeoutMs.
    if (++m_timeouts <= resendLimit) {
        qDebug().noquote() << "-------------------------- *** Onboard Download [Retry] *** -------------------------- PkgNum:"
                           << int(static_cast<unsigned char>(m_last0x19.at(2)))
                           << "  index:" << int(static_cast<unsigned char>(m_last0x19.at(4)));
        if (!send(m_last0x19)) {
            finish(false);
            return;
        }
        m_ackTimer.start();
        return;
    }
    finish(false);
}

void DOnboardDownload::deviceLeaving(MainHidInterFace *hid)
{
    // A null hid, a stopped run, or a device other than the one being written to is ignored. Once
    // m_hid has been cleared, any device leaving ends the run.
    if (!m_running || !hid || (m_hid && m_hid != hid))
        return;
    finish(false);
}

void DOnboardDownload::finish(bool succeeded)
{
    // Whatever ended it (no acknowledgement, a write refused, the keyboard
    // gone), a failed download says so the same way.
    if (!succeeded)
        qDebug().noquote() << "-------------------------- *** Onboard Download [Failed] *** --------------------------";
    // m_running goes false first, so a queued advance, acknowledgement or timeout returns without
    // sending anything.
    m_running = false;
    m_ackTimer.stop();
    m_pauseTimer.stop();
    m_drainTimer.stop();
    qDebug().noquote() << "-------------------------- *** End Onboard Download *** --------------------------";
    if (succeeded) {
        m_page.m_form->label_LogMsg->setText(QStringLiteral("Write Over"));
        m_page.m_notice->showNotice(DDevicePage::tr("Download config successful"), m_page.getNoticePoint());
    } else {
        m_page.m_form->label_LogMsg->setText(QStringLiteral("Onboard Download [Failed]"));
        m_page.m_notice->showNotice(DDevicePage::tr("Download config failed, Please try again"),
                                    m_page.getNoticePoint());
    }
    // The controls are enabled again before sigFinished is emitted, so listeners find them usable.
    setControlsEnabled(true);
    emit sigFinished(succeeded);
}

// Covers the on-board mode's buttons, selector and key view. The view may not exist yet, hence the
// check before it.
void DOnboardDownload::setControlsEnabled(bool enabled)
{
    Ui_DDevicePage *form = m_page.m_form;
    QWidget *const controls[] = {form->toolButton_OnboardDownload,   form->pushButton_AppMode,
                                 form->pushButton_OnboardMode,       form->pushButton_Default,
                                 form->pushButton_FN1,               form->comboBox_OnboardProfile,
                                 form->pushButton_OnboardMoreOperate, form->pushButton_OnboardConfigMoreOperate,
                                 form->pushButton_Fn1Key,            form->toolButton_RestoreFactorySettings};
    for (QWidget *control : controls)
        control->setEnabled(enabled);
    if (m_page.m_onboardPage)
        m_page.m_onboardPage->setEnabled(enabled);
}
