/*
 * Describes the multimedia function page as a form for DKeyChoicePage, which builds and runs it;
 * nothing else is added. Each choice ties a media or application value to its radio's object name
 * and caption, and all twelve are offered to the user. The title and captions are marked with
 * QT_TRANSLATE_NOOP, so they are translated under the DMultimediaPage context.
 */
#include "ui/mainwidget/devicePage/keyFunction/DMultimediaPage.h"

#include "device/KeyOperateType.h"
#include "device/MultimediaKey.h"

namespace {

DKeyChoicePage::Form multimediaForm()
{
    DKeyChoicePage::Form form;
    form.pageName = "DMultimediaPage";
    form.frameName = "frame_8";
    form.titleName = "label_6";
    form.title = QT_TRANSLATE_NOOP("DMultimediaPage", "Multimedia");
    form.size = QSize(261, 551);
    form.spacerHeight = 287;
    form.operateType = OperateMultimedia;
    // playOrPause is both the default and the first choice listed.
    form.defaultValue = playOrPause;
    form.choices = {{playOrPause, "radioButton_playOrPause", QT_TRANSLATE_NOOP("DMultimediaPage", "Play/Pause"), true},
                    {videoStop, "radioButton_videoStop", QT_TRANSLATE_NOOP("DMultimediaPage", "Stop"), true},
                    {next, "radioButton_next", QT_TRANSLATE_NOOP("DMultimediaPage", "Next track"), true},
                    {previous, "radioButton_previous", QT_TRANSLATE_NOOP("DMultimediaPage", "Prev track"), true},
                    {volLower, "radioButton_volLower", QT_TRANSLATE_NOOP("DMultimediaPage", "Volume Down"), true},
                    {volAdd, "radioButton_volAdd", QT_TRANSLATE_NOOP("DMultimediaPage", "Volume Up"), true},
                    {mute, "radioButton_mute", QT_TRANSLATE_NOOP("DMultimediaPage", "Mute"), true},
                    {Player, "radioButton_Player", QT_TRANSLATE_NOOP("DMultimediaPage", "Player"), true},
                    {Calculator, "radioButton_Calculator", QT_TRANSLATE_NOOP("DMultimediaPage", "Calculator"), true},
                    {Computer, "radioButton_Computer", QT_TRANSLATE_NOOP("DMultimediaPage", "Computer"), true},
                    {Email, "radioButton_Email", QT_TRANSLATE_NOOP("DMultimediaPage", "Email"), true},
                    {Browser, "radioButton_Browser", QT_TRANSLATE_NOOP("DMultimediaPage", "Browser"), true}};
    // Lists the same twelve values as choices. Only the order differs: previous comes ahead of
    // next and volAdd ahead of volLower.
    form.okOrder = {playOrPause, videoStop, previous, next, volAdd, volLower, mute, Player, Calculator, Computer, Email, Browser};
    return form;
}

} // namespace

DMultimediaPage::DMultimediaPage(QWidget *parent)
    : DKeyChoicePage(multimediaForm(), parent)
{
}
