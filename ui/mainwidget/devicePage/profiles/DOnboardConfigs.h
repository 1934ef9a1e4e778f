#pragma once

#include "config/xmlSaveBatchGroup.h"
#include "widgets/DSaveOutcome.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QString>

#include <string>

#include "widgets/ArrowWidget.h"
class DDevicePage;
class xmlSaveWatch;

// The keyboard's on-board configurations: one entry per configuration in
// the configuration file and one element per layer file under the same
// index. Creates, exports, imports, deletes, renames and restores them and
// makes one current; the page's selector mirrors the configuration file.
class DOnboardConfigs : public QObject
{
    Q_OBJECT
public:
    enum File { ConfigFile = 0, DefaultLayerFile = 1, Fn1LayerFile = 2 };

    explicit DOnboardConfigs(DDevicePage &page);

    // The three files in the device's profile folder.
    void buildPaths();
    void createDefaultOnboardConfig(int index);
    void deleteOnboardConfigLayers(int index);
    // The default items of a layer for the current model, appended to the
    // configuration in one layer file.
    void addDefaultItems(const std::string &layerPath, const char *key);
    // Fills the selector from the configuration file and makes its stored
    // configuration current.
    void rebuildSelector();
    void showOnboardExplain();
    // The profile or configuration index every key-function page edits.
    void giveKeyPagesIndex(int index);

    // Before on-board mode reads them: where no configuration file is
    // there and the layers hold nothing (a first switch), the three files
    // are made with one configuration. They belong together (one element
    // per configuration in each), so a damaged one takes the others aside
    // with it, all three are made anew, and the user is told of every file
    // set aside once the new ones are written (or could not be).
    void makeFilesUsable();

    // The layers name exactly the configurations the configuration file
    // names, once each: a layer file that is gone is made again, a
    // configuration a layer lacks gets its default keys there, and one that
    // only a layer holds goes (a save cut between its renames leaves
    // either). A configuration file that is gone while the layers hold
    // configurations is made again listing them. The user is told of what
    // was made again once it is written. Nothing is written when the files
    // agree.
    void bringLayersInStep();

    // The order in which an action's files are put in place: a crash
    // between two renames must leave what bringLayersInStep repairs into
    // the state before or after the action. A configuration being added
    // reaches the layers before the configuration file names it; one being
    // removed leaves the configuration file first.
    enum class Step { Adding, Removing };
    // While it lives the three files are edited in memory; when it goes the
    // changed ones are written together (all or none) and renamed in the
    // step's order, so an action that changes them writes each once.
    xmlSaveBatchGroup batchFiles(Step step = Step::Adding) const;
    // True when the three files hold the user's last change whole: the
    // renames a group save cut short still owes are made first. Else an
    // action that passes them on (export, download) is refused: failure is
    // the action's toast, and the user is told which file and why.
    bool readyToPassOn(DSaveOutcome::PassedOn action, const QString &failure);

    // The file of a kind and the path the store takes.
    QString filePath(int file) const;
    std::string storePath(int file) const;
    std::string layerPath(int layer) const;

    bool notify() const { return m_onboardNotify; }
    void setNotify(bool on) { m_onboardNotify = on; }
    QString currentName() const { return m_onboardProfileName; }
    QMap<QString, int> indexMap() const { return m_onboardProfileIndexMap; }
    // The file name an export of a configuration gets: its name with the
    // characters no file name may hold made harmless.
    static QString exportFileName(const QString &configName);

public slots:
    void onProfileCreateNew();
    void onProfileExport();
    void onProfileImport();
    void onProfileDelete();
    void onProfileRestore();
    void onProfileModifyName();
    void onOnboardSave();
    void onOnboardCancel();
    void onComboxCurrentIndexChanged(const QString &name);

private:
    void toast(const QString &text);
    // A file found damaged or missing.
    void tellUntilSeen(const QString &text);
    bool nameTaken(const QString &name, int exceptIndex) const;
    // After an action whose files could not be written.
    void showFilesIfNotSaved(const xmlSaveWatch &watch);
    // The positive indices any of the three files uses.
    QSet<int> usedIndices() const;
    // The configurations the layer files hold, ascending.
    QList<int> layerIndices() const;
    // The index text as a configuration index, 0 when it is none of ours.
    static int ownIndex(const std::string &text);
    // The name a configuration gets where the list names it anew.
    static QString listedName(int index);
    // The three files, one configuration in them, in the QWERTY layout.
    void writeFreshFiles();
    // A configuration file naming these configurations; the layers copied
    // aside where bringing them in step would drop an element. The copies'
    // names.
    QStringList listConfigurationsAgain(const QList<int> &indices);

    DDevicePage &m_page;
    QString m_onboardProfileName;
    QMap<QString, int> m_onboardProfileIndexMap;
    bool m_onboardNotify = true;
};
