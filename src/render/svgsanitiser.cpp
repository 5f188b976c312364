/*
 * Checks SVG bytes before they are drawn: gzip input is unpacked under the same size cap, then the
 * XML is streamed once, refusing entity declarations and references, too many elements, nesting
 * that is too deep, gradients with too many stops, and any reference leaving the file. While
 * streaming, ReferenceCount records each element as a node, its id and the `#` targets it names
 * against every open ancestor. After the stream ends, `total` expands those references to count
 * repeated elements and to find cycles. Data pictures on `<image>` go to the caller's check, which
 * adds to one `decodeBytes` sum shared by the whole file.
 */
#include "render/svgsanitiser.h"

#include <QHash>
#include <QXmlStreamReader>

#include <zlib.h>

#include <algorithm>
#include <vector>

namespace glintmark::render {

namespace {

QString refusal(const QString &name, const QString &rule)
{
    return QStringLiteral("%1 is refused: %2").arg(name, rule);
}

// Rounds up to whole MiB: 1 byte gives "1", exactly 8 MiB gives "8", and 8 MiB plus one byte gives
// "9", so a refused size never prints as equal to the limit.
QString megabytes(qint64 bytes)
{
    return QString::number((bytes + 1024 * 1024 - 1) / (1024 * 1024));
}

bool startsWithNoCase(QStringView text, QLatin1StringView start)
{
    return text.startsWith(start, Qt::CaseInsensitive);
}

// Every url(...) in a value points inside the file (url(#id)).
bool urlsStayInside(QStringView value)
{
    // Each "url(" found, in any case, must lead to '#' once spaces and quotes are skipped: url(
    // "#g") passes, url(x.png) fails, and a value ending just after "url(" fails.
    for (qsizetype at = value.indexOf(QLatin1StringView("url("), 0, Qt::CaseInsensitive); at >= 0;
         at = value.indexOf(QLatin1StringView("url("), at + 4, Qt::CaseInsensitive)) {
        qsizetype i = at + 4;
        while (i < value.size() && (value[i].isSpace() || value[i] == u'"' || value[i] == u'\''))
            ++i;
        if (i >= value.size() || value[i] != u'#')
            return false;
    }
    return !value.contains(QLatin1StringView("@import"), Qt::CaseInsensitive);
}

// The picture in a data: address, or nothing when it is not one.
std::optional<QByteArray> dataPicture(QStringView address)
{
    // Only a non-data: address gives nullopt; a data: address with no comma gives empty bytes,
    // which the caller still checks as a picture. A head ending in ";base64" means base64,
    // otherwise percent-encoding.
    if (!startsWithNoCase(address, QLatin1StringView("data:")))
        return std::nullopt;
    const qsizetype comma = address.indexOf(u',');
    if (comma < 0)
        return QByteArray();
    const QStringView head = address.mid(5, comma - 5);
    const QByteArray payload = address.mid(comma + 1).toLatin1();
    if (head.endsWith(QLatin1StringView(";base64"), Qt::CaseInsensitive))
        return QByteArray::fromBase64(payload);
    return QByteArray::fromPercentEncoding(payload);
}

// What the elements of the file add up to with every reference expanded:
// an element with an id stands for its subtree, and a reference (<use>, a
// gradient that takes another's stops) repeats the subtree it names.
class ReferenceCount {
public:
    // An element opened below `open` (the ids' nodes of the open elements).
    int add(const std::vector<int> &open)
    {
        // A new node starts at one element and each open ancestor gains one, so a node's count is
        // itself plus its whole subtree. Nodes are numbered in opening order, so the first element
        // is node 0.
        nodes_.push_back({});
        for (const int ancestor : open)
            ++nodes_[ancestor].elements;
        return static_cast<int>(nodes_.size()) - 1;
    }
    void name(int node, const QString &id) { ids_.insert(id, node); }
    // The target goes to every open ancestor, so expanding any of them also repeats the referenced
    // subtree.
    void refer(const std::vector<int> &open, const QString &target)
    {
        for (const int ancestor : open)
            nodes_[ancestor].targets.push_back(target);
    }

    // The elements of the whole file with references expanded, or -1 when a
    // reference leads back to itself. Stops counting past `limit`.
    qint64 total(int root, qint64 limit)
    {
        // State is reset on each call, so `total` can be asked again with another limit.
        states_.assign(nodes_.size(), State::New);
        sizes_.assign(nodes_.size(), 0);
        limit_ = limit;
        return size(root);
    }

private:
    enum class State { New, Open, Done };
    struct Node {
        qint64 elements = 1;
        std::vector<QString> targets;
    };

    // Depth-first: reaching a node still Open means the path has come back to itself, e.g. <g
    // id="a"><use href="#a"/></g>. Done nodes are memoised, so a subtree referenced many times is
    // sized once. With duplicate ids, the later element holds the id, because QHash::insert
    // replaces.
    qint64 size(int node)
    {
        if (states_[node] == State::Open)
            return -1;
        if (states_[node] == State::Done)
            return sizes_[node];
        states_[node] = State::Open;
        qint64 sum = nodes_[node].elements;
        for (const QString &target : nodes_[node].targets) {
            const auto found = ids_.constFind(target);
            if (found == ids_.constEnd())
                continue; // a reference to nothing draws nothing
            const qint64 part = size(*found);
            if (part < 0)
                return -1;
            // The cap stops sums growing without bound under nested repeats; with limit 20000 they
            // stop at 20001, still above the limit.
            sum = std::min(sum + part, limit_ + 1);
        }
        states_[node] = State::Done;
        sizes_[node] = sum;
        return sum;
    }

    std::vector<Node> nodes_;
    QHash<QString, int> ids_;
    std::vector<State> states_;
    std::vector<qint64> sizes_;
    qint64 limit_ = 0;
};

} // namespace

bool is_gzip(const QByteArray &bytes)
{
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1f
           && static_cast<unsigned char>(bytes[1]) == 0x8b;
}

Unpacked gunzip(const QByteArray &bytes, qint64 limit)
{
    z_stream stream{};
    // 16 + MAX_WBITS makes zlib expect a gzip header and trailer.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return {{}, QStringLiteral("it cannot be unpacked")};
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    QByteArray out;
    char chunk[64 * 1024];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        const qsizetype made = static_cast<qsizetype>(sizeof chunk - stream.avail_out);
        // Checked before appending, so `out` never grows past `limit`.
        if (out.size() + made > limit) {
            inflateEnd(&stream);
            return {{}, QStringLiteral("a compressed SVG picture may unpack to at most %1 MB").arg(megabytes(limit))};
        }
        out.append(chunk, made);
        // No progress and no input left means the data ends early; the loop stops, and the status
        // check below reports it. Bytes after the end of the first gzip stream are not read.
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            break;
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return {{}, QStringLiteral("its compressed data is damaged or cut short")};
    return {out, {}};
}

bool looks_like_svg(const QByteArray &bytes)
{
    constexpr QLatin1StringView kStart("<svg");
    const QLatin1StringView text(bytes.constData(), bytes.size());
    for (qsizetype at = text.indexOf(kStart, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(kStart, at + 1, Qt::CaseInsensitive)) {
        const qsizetype next = at + kStart.size();
        if (next >= text.size())
            return false;
        const char after = text[next].toLatin1();
        // "<svg" must be followed by a space, '>', '/' or ':', so "<svgfoo" does not count; "<svg"
        // at the very end of the bytes gives false.
        if (after == ' ' || after == '\t' || after == '\r' || after == '\n' || after == '>' || after == '/'
            || after == ':')
            return true;
    }
    return false;
}

SvgCheck sanitise_svg(const QByteArray &bytes, const QString &name, DataPictureCheck dataPictureProblem)
{
    // The raw size is checked first; gunzip then applies the same cap to the unpacked text.
    if (bytes.size() > kMaxSvgBytes)
        return {{},
                refusal(name, QStringLiteral("an SVG picture may be at most %1 MB, and this one is %2 MB.")
                                  .arg(megabytes(kMaxSvgBytes), megabytes(bytes.size())))};
    QByteArray text = bytes;
    if (is_gzip(bytes)) {
        Unpacked unpacked = gunzip(bytes, kMaxSvgBytes);
        if (!unpacked.problem.isEmpty())
            return {{}, refusal(name, unpacked.problem + u'.')};
        text = std::move(unpacked.bytes);
    }

    // `open`, `stops` and `names` are pushed and popped together, so their last entries always
    // describe the innermost open element.
    QXmlStreamReader xml(text);
    ReferenceCount references;
    std::vector<int> open; // the nodes of the open elements, outermost first
    std::vector<int> stops; // stops in each open element
    std::vector<QString> names;
    qint64 elements = 0;
    qint64 decodeBytes = 0;
    bool svgSeen = false;
    const auto refuse = [&](const QString &rule) { return SvgCheck{{}, refusal(name, rule)}; };
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            if (!xml.entityDeclarations().isEmpty())
                return refuse(QStringLiteral("an SVG picture may declare no entities of its own."));
            break;
        case QXmlStreamReader::EntityReference:
            return refuse(QStringLiteral("an SVG picture may use no entities but XML's own (&%1;).")
                              .arg(xml.name().toString()));
        case QXmlStreamReader::StartElement: {
            // This counts start tags as written; repeats through references are counted after the
            // stream ends.
            if (++elements > kMaxSvgElements)
                return refuse(QStringLiteral("an SVG picture may have at most %1 elements.").arg(kMaxSvgElements));
            // Checked before pushing, so at most kMaxSvgDepth elements are ever open.
            if (static_cast<int>(open.size()) >= kMaxSvgDepth)
                return refuse(QStringLiteral("an SVG picture may nest its elements at most %1 deep.")
                                  .arg(kMaxSvgDepth));
            const QStringView element = xml.name();
            if (element == u"svg")
                svgSeen = true;
            // A stop counts against whatever element directly encloses it.
            if (element == u"stop" && !stops.empty() && ++stops.back() > kMaxGradientStops)
                return refuse(QStringLiteral("a gradient in an SVG picture may have at most %1 stops.")
                                  .arg(kMaxGradientStops));
            // The node is made before the attributes are read so that its id and href attach to
            // this element.
            const int node = references.add(open);
            for (const QXmlStreamAttribute &attribute : xml.attributes()) {
                const QStringView value = attribute.value();
                if (attribute.name() == u"id")
                    references.name(node, value.toString());
                // Every attribute value is checked, not only style and fill.
                if (!urlsStayInside(value))
                    return refuse(QStringLiteral("an SVG picture may refer to nothing outside its file (%1).")
                                      .arg(value.left(200).toString()));
                // name() is the local name, so xlink:href is matched too.
                if (attribute.name() != u"href")
                    continue;
                const QStringView target = value.trimmed();
                if (target.startsWith(u'#')) {
                    // The referring element is pushed for a moment so that its own node, not only
                    // its ancestors, takes the target.
                    open.push_back(node);
                    references.refer(open, target.mid(1).toString());
                    open.pop_back();
                    continue;
                }
                if (element == u"a")
                    continue; // a link to follow by hand; drawing never does
                // Apart from `#` targets and links on <a>, only an <image> with a data: address
                // may refer to anything; its decoded bytes are refused when they are gzip or SVG,
                // and otherwise go to the caller's check.
                const std::optional<QByteArray> picture = element == u"image" ? dataPicture(target) : std::nullopt;
                if (!picture)
                    return refuse(QStringLiteral("an SVG picture may refer to nothing outside its file (\"%1\").")
                                      .arg(target.left(200).toString()));
                if (is_gzip(*picture) || looks_like_svg(*picture))
                    return refuse(QStringLiteral("an SVG picture inside an SVG picture is not drawn."));
                if (const QString problem = dataPictureProblem(*picture, decodeBytes); !problem.isEmpty())
                    return refuse(QStringLiteral("a picture inside it: %1").arg(problem));
            }
            open.push_back(node);
            stops.push_back(0);
            names.push_back(element.toString());
            break;
        }
        case QXmlStreamReader::EndElement:
            open.pop_back();
            stops.pop_back();
            names.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // Only text directly inside a <style> element is checked for url() and @import.
            if (!names.empty() && names.back() == u"style" && !urlsStayInside(xml.text()))
                return refuse(QStringLiteral("an SVG picture may refer to nothing outside its file (its style "
                                             "loads another)."));
            break;
        default:
            break;
        }
    }
    // An error makes readNext stop with atEnd true, so it is reported here, after the loop.
    if (xml.hasError())
        return {{},
                QStringLiteral("%1 is not a picture Glintmark can read: its SVG text is broken at line %2 (%3).")
                    .arg(name)
                    .arg(xml.lineNumber())
                    .arg(xml.errorString())};
    if (!svgSeen)
        return {{}, QStringLiteral("%1 is not a picture Glintmark can read: it has no svg element.").arg(name)};
    // Node 0 is the first element opened, whose subtree is the whole file; counting stops just
    // past kMaxSvgElements.
    const qint64 expanded = references.total(0, kMaxSvgElements);
    if (expanded < 0)
        return refuse(QStringLiteral("an SVG picture may not refer to itself (a reference leads back to where "
                                     "it stands)."));
    if (expanded > kMaxSvgElements)
        return refuse(QStringLiteral("an SVG picture may have at most %1 elements, counting every one that "
                                     "a reference repeats.")
                          .arg(kMaxSvgElements));
    // The unpacked text is returned, so a compressed file comes back as plain SVG.
    return {text, {}};
}

} // namespace glintmark::render
