#include "config/xmlFileCache.h"

#include "config/xmlNestingDepth.h"
#include "config/xmlSaveLeftovers.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <tinyxml.h>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

// More than the longest step TinyXML takes over a multi-byte sequence.
constexpr int parseSlackBytes = 16;

// What tells one file on disk from another without reading it.
struct Identity
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    static Identity of(const struct stat &st)
    {
        return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    }

    bool operator==(const Identity &o) const
    {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec
               && modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec
               && changed.tv_nsec == o.changed.tv_nsec;
    }
};

struct CacheEntry
{
    Identity identity;
    std::shared_ptr<TiXmlDocument> document; // null: the file was refused
    xmlFileCache::Verdict verdict = xmlFileCache::Verdict::Missing;
    quint64 lastUse = 0;
    // A file changed by someone else less than racyWindow before it was
    // read may change again within the same timestamp without its
    // identity showing it: until it is older, its bytes are compared.
    bool racy = false;
    QByteArray bytes;
    QByteArray name; // the path as the system takes it
};

// How long after its last write a file's timestamp may still not tell a
// second write from it: the kernel's clock for file times moves in steps of
// a few milliseconds; file systems that keep whole seconds (FAT keeps two)
// show it in a modification time without nanoseconds.
constexpr qint64 racyWindowNs = 50000000;
constexpr qint64 racyWindowCoarseNs = 2000000000;

// The store works on a handful of files at a time (macro file, the current
// device's profile files, a resource copy); a few more entries cover
// switching between devices.
constexpr std::size_t maxEntries = 16;

QMutex cacheMutex;
std::map<QString, CacheEntry> entries;
quint64 useCounter = 0;
std::atomic<quint64> readCounter{0};
std::atomic<quint64> parseCounter{0};
std::atomic<xmlFileCache::ParseObserver> parseObserver{nullptr};

void evictOldest()
{
    auto oldest = entries.begin();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->second.lastUse < oldest->second.lastUse)
            oldest = it;
    }
    if (oldest != entries.end())
        entries.erase(oldest);
}

// The whole file behind fd, whose size st gives; false when it changes
// size under the read or cannot be read.
bool readAll(int fd, const struct stat &st, QByteArray *bytes)
{
    bytes->resize(static_cast<int>(st.st_size));
    qint64 done = 0;
    while (done < st.st_size) {
        const ssize_t n = ::read(fd, bytes->data() + done, static_cast<size_t>(st.st_size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    char extra;
    return ::read(fd, &extra, 1) == 0;
}

void setVerdict(xmlFileCache::Verdict *out, xmlFileCache::Verdict v)
{
    if (out)
        *out = v;
}

// The bytes of the regular file name, within the size limit; st is updated
// to the file that was read.
xmlFileCache::Verdict readFile(const QByteArray &name, struct stat *st, QByteArray *bytes)
{
    // Never blocks: a pipe put in the file's place since the stat opens at
    // once and is refused below.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return xmlFileCache::Verdict::Missing;
    xmlFileCache::Verdict verdict = xmlFileCache::Verdict::Usable;
    if (::fstat(fd, st) != 0 || !S_ISREG(st->st_mode))
        verdict = xmlFileCache::Verdict::NotAFile;
    else if (st->st_size > xmlFileCache::maxFileBytes)
        verdict = xmlFileCache::Verdict::TooLarge;
    else if (!readAll(fd, *st, bytes))
        verdict = xmlFileCache::Verdict::Missing;
    else
        ++readCounter;
    ::close(fd);
    return verdict;
}

qint64 nanoseconds(const timespec &t)
{
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

bool changedRecently(const struct stat &st)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const qint64 window = st.st_mtim.tv_nsec == 0 ? racyWindowCoarseNs : racyWindowNs;
    return nanoseconds(now) - nanoseconds(st.st_mtim) < window;
}

} // namespace

QString xmlFileCache::describe(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Usable:
        return QStringLiteral("usable");
    case Verdict::Missing:
        return QStringLiteral("missing or unreadable");
    case Verdict::NotAFile:
        return QStringLiteral("not a regular file");
    case Verdict::TooLarge:
        return QStringLiteral("larger than %1 bytes").arg(maxFileBytes);
    case Verdict::TooDeep:
        return QStringLiteral("nested deeper than %1 levels").arg(xmlNestingDepth::maxDepth);
    case Verdict::Malformed:
        return QStringLiteral("not well-formed XML");
    }
    return QString();
}

std::shared_ptr<TiXmlDocument> xmlFileCache::parse(const QByteArray &bytes, Verdict *verdict)
{
    // TinyXML's loader works on the text up to the first zero byte with
    // normalised line ends; its parser gets exactly that text here, so the
    // nesting check measures what the parser will see.
    QByteArray text = xmlNestingDepth::normalised(bytes);
    if (text.isEmpty()) {
        setVerdict(verdict, Verdict::Malformed);
        return nullptr;
    }
    const int depth = xmlNestingDepth::measure(text);
    if (depth > xmlNestingDepth::maxDepth) {
        setVerdict(verdict, Verdict::TooDeep);
        return nullptr;
    }
    // TinyXML steps over a multi-byte UTF-8 sequence by its announced
    // length without looking for the terminator; zero bytes after the end
    // land every such step on a terminator.
    text.append(QByteArray(parseSlackBytes, '\0'));
    ++parseCounter;
    auto document = std::make_shared<TiXmlDocument>();
    document->Parse(text.constData(), nullptr, TIXML_DEFAULT_ENCODING);
    if (const ParseObserver observer = parseObserver.load())
        observer(depth, *document);
    if (document->Error()) {
        setVerdict(verdict, Verdict::Malformed);
        return nullptr;
    }
    setVerdict(verdict, Verdict::Usable);
    return document;
}

std::shared_ptr<TiXmlDocument> xmlFileCache::loadForEdit(const QString &path, Verdict *verdict)
{
    setVerdict(verdict, Verdict::Missing);
    if (path.isEmpty())
        return nullptr;
    QMutexLocker locker(&cacheMutex);
    auto found = entries.find(path);
    const QByteArray name = found != entries.end() ? found->second.name : QFile::encodeName(path);
    // The first load of a folder clears what dead writers left in it, also
    // the temporary of a first save that never became the file.
    if (found == entries.end())
        xmlSaveLeftovers::removeStaleOnce(path);
    struct stat st{};
    if (::stat(name.constData(), &st) != 0) {
        if (found != entries.end())
            entries.erase(found);
        return nullptr;
    }
    const bool known = found != entries.end() && found->second.identity == Identity::of(st);
    if (known && !found->second.racy) {
        found->second.lastUse = ++useCounter;
        setVerdict(verdict, found->second.verdict);
        return found->second.document;
    }
    QByteArray bytes;
    Verdict v = S_ISREG(st.st_mode) ? readFile(name, &st, &bytes) : Verdict::NotAFile;
    if (v == Verdict::Missing) {
        entries.erase(path);
        return nullptr;
    }
    if (found == entries.end() && entries.size() >= maxEntries) {
        evictOldest();
        found = entries.end();
    }
    CacheEntry &entry = entries[path];
    const bool same = known && v == Verdict::Usable && bytes == entry.bytes;
    if (!same && v == Verdict::Usable)
        entry.document = parse(bytes, &v);
    else if (!same)
        entry.document = nullptr;
    else
        v = entry.verdict;
    entry.name = name;
    entry.identity = Identity::of(st);
    entry.verdict = v;
    entry.racy = changedRecently(st);
    entry.bytes = entry.racy ? bytes : QByteArray();
    entry.lastUse = ++useCounter;
    setVerdict(verdict, v);
    return entry.document;
}

std::shared_ptr<const TiXmlDocument> xmlFileCache::load(const QString &path, Verdict *verdict)
{
    if (path.startsWith(QLatin1String(":/")))
        return loadResource(path, verdict);
    return loadForEdit(path, verdict);
}

std::shared_ptr<const TiXmlDocument> xmlFileCache::loadResource(const QString &path, Verdict *verdict)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setVerdict(verdict, Verdict::Missing);
        return nullptr;
    }
    if (file.size() > maxFileBytes) {
        setVerdict(verdict, Verdict::TooLarge);
        return nullptr;
    }
    ++readCounter;
    return parse(file.readAll(), verdict);
}

void xmlFileCache::remember(const QString &path, const std::shared_ptr<TiXmlDocument> &document)
{
    struct stat st{};
    QMutexLocker locker(&cacheMutex);
    const auto found = entries.find(path);
    const QByteArray name = found != entries.end() ? found->second.name : QFile::encodeName(path);
    if (!document || ::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        entries.erase(path);
        return;
    }
    if (found == entries.end()) {
        // A folder the store first meets by writing to it.
        xmlSaveLeftovers::removeStaleOnce(path);
        if (entries.size() >= maxEntries)
            evictOldest();
    }
    CacheEntry &entry = entries[path];
    entry.name = name;
    entry.identity = Identity::of(st);
    entry.document = document;
    entry.verdict = Verdict::Usable;
    entry.racy = false;
    entry.bytes.clear();
    entry.lastUse = ++useCounter;
}

void xmlFileCache::forget(const QString &path)
{
    QMutexLocker locker(&cacheMutex);
    entries.erase(path);
}

void xmlFileCache::clear()
{
    QMutexLocker locker(&cacheMutex);
    entries.clear();
}

void xmlFileCache::setParseObserver(ParseObserver observer)
{
    parseObserver = observer;
}

quint64 xmlFileCache::fileReads()
{
    return readCounter;
}

quint64 xmlFileCache::parses()
{
    return parseCounter;
}
