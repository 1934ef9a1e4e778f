#pragma once

#include "config/xmlSaveBatchGroup.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <string>

#include "widgets/ArrowWidget.h"
class DDevicePage;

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

    // True when the files must be made anew: the configuration file is
    // missing, or one of the three could not be used. They belong together
    // (one element per configuration in each), so a damaged one takes the
    // others aside with it; the user is told once.
    bool needsDefaultFiles();

    // While it lives the three files are edited in memory; each is written
    // once, when it goes, so an action that changes them writes each once.
    xmlSaveBatchGroup batchFiles() const;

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
    bool nameTaken(const QString &name, int exceptIndex) const;

    DDevicePage &m_page;
    QString m_onboardProfileName;
    QMap<QString, int> m_onboardProfileIndexMap;
    bool m_onboardNotify = true;
};
