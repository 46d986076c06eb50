/*
 * Turns recordsets into trees of records, lays the report's visible bands out on pages and draws
 * those pages on a printer device. `plan` walks the records depth-first. It places group headers,
 * detail and group footers between each page's header and footer, and records for every placed
 * band the record of each level and the scope its sums cover. The plan is cached in `plan_` by
 * page height. `setRecords` and `setBandVisible` reset that height so the next `plan` rebuilds it.
 * `drawPage` and `print` first set the device up, then plan for its printable height, so the
 * device margin and the plan always agree.
 */
#include "preview/BandedReport.h"

#include "data/Recordset.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>

namespace preview {
namespace {

// Sums are kept in ten-thousandths, exact for every amount and quantity the layouts add up.
constexpr int kSumPlaces = 4;

// Keeps at most four fraction digits, cutting any further ones, and pads shorter ones: "12.5"
// gives 12*10000+5000 = 125000, and "-3.14159" gives -31415. When the integer digits don't parse,
// ok is false and the value counts as 0.
qint64 scaledValue(const QVariant& v, bool* ok)
{
    const hv::DecimalText d = hv::readDecimal(v.toString());
    QString frac = d.fracDigits.left(kSumPlaces);
    frac = frac.leftJustified(kSumPlaces, QLatin1Char('0'));
    qint64 whole = d.intDigits.toLongLong(ok);
    if (!*ok)
        return 0;
    qint64 scaled = whole * 10000 + frac.toLongLong();
    return d.negative ? -scaled : scaled;
}

QString scaledText(qint64 scaled)
{
    const bool negative = scaled < 0;
    // The magnitude is taken in unsigned arithmetic, so the most negative qint64 has a
    // representable absolute value.
    const quint64 a = negative ? 0 - static_cast<quint64>(scaled) : static_cast<quint64>(scaled);
    QString text = QString::number(a / 10000);
    // The fraction is padded to four digits and then loses its trailing zeros: 125000 prints
    // "12.5", 120000 prints "12" and -31415 prints "-3.1415".
    QString frac = QStringLiteral("%1").arg(a % 10000, kSumPlaces, 10, QLatin1Char('0'));
    while (frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    if (!frac.isEmpty())
        text += QLatin1Char('.') + frac;
    return negative ? QLatin1Char('-') + text : text;
}

// Descends through `children` until `depth` reaches `level`, then adds `field` of every record
// there. From depth 0 with level 1 it adds the field of every child of every top row. Values that
// don't parse are skipped.
void collectSum(const std::vector<ReportRecord>& records, int depth, int level, const QString& field, qint64& sum)
{
    for (const ReportRecord& r : records) {
        if (depth == level) {
            bool ok = false;
            const qint64 v = scaledValue(r.value(field), &ok);
            if (ok)
                sum += v;
        } else {
            collectSum(r.children, depth + 1, level, field, sum);
        }
    }
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A text wider than its control prints smaller, in quarter points, until it fits: a number, code
// or name cut short would read as another one. Below kSmallestFit a text would no longer read;
// there it is cut, and the ellipsis at its end shows that it was. Leaves the device at the size
// printed and returns the text's width.
constexpr double kSmallestFit = 6.0;

// The starting size is proportional, in quarter points: a 10-point text 1200 wide in a control 900
// wide starts at floor(10*900/1200*4)/4 = 7.5. `smallest` is the current size when that is already
// below kSmallestFit, so a text is never enlarged.
int fitToWidth(hv::PrinterDevice& device, QString& text, int width)
{
    int textWidth = device.textWidth(text);
    if (textWidth <= width)
        return textWidth;
    // The width grows with the size: start from the size in proportion and step down from there.
    const double smallest = std::min(kSmallestFit, device.fontSize());
    double size = std::max(smallest, std::floor(device.fontSize() * width / textWidth * 4) / 4);
    for (;;) {
        device.setFontSize(size);
        textWidth = device.textWidth(text);
        if (textWidth <= width)
            return textWidth;
        if (size <= smallest)
            break;
        size = std::max(smallest, size - 0.25);
    }
    const QString ellipsis(QChar(0x2026));
    while (!text.isEmpty() && device.textWidth(text + ellipsis) > width)
        text.chop(1);
    text += ellipsis;
    return device.textWidth(text);
}

}  // namespace

// Counts GroupHeader bands only; group footers don't count.
int ReportLayout::groupLevels() const
{
    return static_cast<int>(
        std::count_if(bands.begin(), bands.end(), [](const ReportBand& b) { return b.kind == BandKind::GroupHeader; }));
}

// `level` is compared only for group bands; for any other kind the first band of that kind is
// returned.
const ReportBand* ReportLayout::band(BandKind kind, int level) const
{
    for (const ReportBand& b : bands) {
        const bool grouped = kind == BandKind::GroupHeader || kind == BandKind::GroupFooter;
        if (b.kind == kind && (!grouped || b.level == level))
            return &b;
    }
    return nullptr;
}

// A closed recordset gives no rows.
std::vector<ReportRecord> RecordsOf(Recordset& rs)
{
    std::vector<ReportRecord> out;
    if (!rs.isOpen())
        return out;
    QStringList names;
    for (int i = 0; i < rs.FieldCount(); ++i)
        names << rs.FieldName(i).toUpper();
    out.reserve(static_cast<size_t>(rs.RecordCount()));
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        ReportRecord r;
        for (int i = 0; i < names.size(); ++i)
            r.fields.insert(names[i], rs.value(i));
        out.push_back(std::move(r));
    }
    // Rewinds, so the caller finds the recordset at its first row again.
    rs.MoveFirst();
    return out;
}

void GroupChildren(std::vector<ReportRecord>& parents, std::vector<ReportRecord>&& children,
                   const QString& parentKey, const QString& childKey)
{
    // Only the first parent with a given key is kept, so children of a duplicated key all go under
    // the earliest parent. `parents` is not resized here, so the stored pointers stay valid.
    QHash<QString, ReportRecord*> byKey;
    for (ReportRecord& p : parents) {
        const QString key = p.value(parentKey).toString();
        if (!byKey.contains(key))
            byKey.insert(key, &p);
    }
    for (ReportRecord& c : children) {
        if (ReportRecord* p = byKey.value(c.value(childKey).toString()))
            p->children.push_back(std::move(c));
    }
}

ReportControl LabelControl(const QString& name, const QString& caption, int left, int top, int width, int height,
                           Align align, double size, bool bold)
{
    ReportControl c;
    c.kind = ControlKind::Label;
    c.name = name;
    c.caption = caption;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.align = align;
    c.fontSize = size;
    c.bold = bold;
    return c;
}

QString FormatReportValue(const QVariant& value, const QString& format)
{
    if (!value.isValid() || value.isNull())
        return QString();
    const QString text = value.toString();
    if (format.isEmpty())
        return text;
    return hv::formatNumber(text, format);
}

// The orientation is copied from the layout, and a filler may change `landscape` afterwards.
BandedReport::BandedReport(ReportLayout layout) : layout_(std::move(layout)) { landscape = layout_.landscape; }

void BandedReport::setRecords(std::vector<ReportRecord> records)
{
    records_ = std::move(records);
    // The planned pages point into the old records, so the cached height is set to -1 to force a
    // new plan.
    plan_.height = -1;
}

void BandedReport::clearRecords() { setRecords({}); }

const ReportControl* BandedReport::findControl(const QString& band, const QString& name) const
{
    for (const ReportBand& b : layout_.bands) {
        if (!sameName(b.name, band))
            continue;
        for (const ReportControl& c : b.controls) {
            // A control with an empty name never matches, so an empty name finds nothing.
            if (!c.name.isEmpty() && sameName(c.name, name))
                return &c;
        }
    }
    return nullptr;
}

ReportControl* BandedReport::control(const QString& band, const QString& name)
{
    // The caption, visibility and font setters reuse the const lookup; they leave the plan as it
    // is, since planning reads bands and not controls.
    return const_cast<ReportControl*>(findControl(band, name));
}

bool BandedReport::setCaption(const QString& band, const QString& name, const QString& text)
{
    ReportControl* c = control(band, name);
    if (!c)
        return false;
    c->caption = text;
    return true;
}

bool BandedReport::setVisible(const QString& band, const QString& name, bool visible)
{
    ReportControl* c = control(band, name);
    if (!c)
        return false;
    c->visible = visible;
    return true;
}

bool BandedReport::setFont(const QString& band, const QString& name, const QString& fontName, double size)
{
    ReportControl* c = control(band, name);
    if (!c)
        return false;
    if (!fontName.isEmpty())
        c->fontName = fontName;
    if (size > 0)
        c->fontSize = size;
    return true;
}

bool BandedReport::setBandVisible(const QString& band, bool visible)
{
    for (ReportBand& b : layout_.bands) {
        if (sameName(b.name, band)) {
            b.visible = visible;
            // Band visibility decides what is placed where, so the plan must be rebuilt.
            plan_.height = -1;
            return true;
        }
    }
    return false;
}

QString BandedReport::captionOf(const QString& band, const QString& name) const
{
    const ReportControl* c = findControl(band, name);
    return c ? c->caption : QString();
}

hv::PageOrientation BandedReport::orientation() const
{
    return landscape ? hv::PageOrientation::Landscape : hv::PageOrientation::Portrait;
}

void BandedReport::setUpDevice(const BandedReport& report, hv::PrinterDevice& device)
{
    const ReportLayout& l = report.layout_;
    device.setPaperSize(hv::PaperSize::A4);
    device.setOrientation(report.orientation());
    // The device takes a single margin, the smallest of the four. The rest of each side is added
    // back as offsets in plan and drawPage: margins 400/400/500/760 give a device margin of 400,
    // 100 more at the top and 360 at the bottom.
    device.setMargin(std::min({l.marginLeft, l.marginRight, l.marginTop, l.marginBottom}));
}

const std::vector<BandedReport::Page>& BandedReport::plan(int pageHeight) const
{
    std::vector<Page>& pages = plan_.pages;
    // A plan for the same height is reused unchanged.
    if (plan_.height == pageHeight)
        return pages;
    pages.clear();
    plan_.height = pageHeight;

    const int margin = std::min({layout_.marginLeft, layout_.marginRight, layout_.marginTop, layout_.marginBottom});
    const int top = layout_.marginTop - margin;
    const ReportBand* pageFooter = layout_.band(BandKind::PageFooter);
    const int footerHeight = pageFooter && pageFooter->visible ? pageFooter->height : 0;
    // The footer sits at the bottom of the printable area. A page height of 15000, bottom offset
    // 360 and footer 300 put it at 14340, never above the page's top.
    const int footerTop = std::max(top, pageHeight - (layout_.marginBottom - margin) - footerHeight);

    Page current;
    int y = top;
    int bodyTop = top;
    // The report header goes only on the first page. `bodyTop` marks where that page's body
    // begins.
    const auto startPage = [&](bool first) {
        current.clear();
        y = top;
        const auto place = [&](const ReportBand* b) {
            if (b && b->visible) {
                current.push_back({b, {}, nullptr, 0, y});
                y += b->height;
            }
        };
        if (first)
            place(layout_.band(BandKind::ReportHeader));
        place(layout_.band(BandKind::PageHeader));
        bodyTop = y;
    };
    const auto endPage = [&] {
        if (pageFooter && pageFooter->visible)
            current.push_back({pageFooter, {}, nullptr, 0, footerTop});
        pages.push_back(std::move(current));
        current = Page();
    };
    const auto put = [&](const ReportBand* b, const std::array<const ReportRecord*, 3>& path,
                         const ReportRecord* scope, int scopeDepth) {
        // Hidden bands, and empty bands with no height, take no room.
        if (!b || !b->visible || (b->height == 0 && b->controls.empty()))
            return;
        // A page breaks only when something already stands in its body, so a band taller than the
        // body area is printed alone instead of starting empty pages without end.
        if (y + b->height > footerTop && y > bodyTop) {
            endPage();
            startPage(false);
        }
        current.push_back({b, path, scope, scopeDepth, y});
        y += b->height;
    };

    // At most two group levels are walked, matching the three slots of `path`: rows below the last
    // group level print as detail.
    const int groups = std::min(layout_.groupLevels(), 2);
    std::array<const ReportRecord*, 3> path{};
    const auto walk = [&](const auto& self, const std::vector<ReportRecord>& records, int depth) -> void {
        for (const ReportRecord& r : records) {
            path[static_cast<size_t>(depth)] = &r;
            // Slots below this level are cleared so that a field of a deeper level can't show a
            // previous row's record.
            for (int d = depth + 1; d < 3; ++d)
                path[static_cast<size_t>(d)] = nullptr;
            if (depth < groups) {
                put(layout_.band(BandKind::GroupHeader, depth), path, &r, depth);
                self(self, r.children, depth + 1);
                // The recursion filled the deeper slots, so they are cleared again. The footer
                // then sees its group's record, and fields of deeper levels print empty.
                path[static_cast<size_t>(depth)] = &r;
                for (int d = depth + 1; d < 3; ++d)
                    path[static_cast<size_t>(d)] = nullptr;
                put(layout_.band(BandKind::GroupFooter, depth), path, &r, depth);
            } else {
                // Detail bands get no scope, so their sums cover the whole report.
                put(layout_.band(BandKind::Detail), path, nullptr, 0);
            }
        }
    };

    startPage(true);
    walk(walk, records_, 0);
    // The report footer has no path and no scope: its fields print empty and its sums cover every
    // row.
    put(layout_.band(BandKind::ReportFooter), {}, nullptr, 0);
    endPage();
    return pages;
}

int BandedReport::pageCount(int pageHeight) const { return static_cast<int>(plan(pageHeight).size()); }

QString BandedReport::sumOf(const ReportControl& c, const ReportRecord* scope, int scopeDepth) const
{
    qint64 sum = 0;
    if (scope) {
        // A group band's sums cover the rows under its own record.
        if (c.level <= scopeDepth) {
            bool ok = false;
            const qint64 v = scaledValue(scope->value(c.field), &ok);
            sum = ok ? v : 0;
        } else {
            collectSum(scope->children, scopeDepth + 1, c.level, c.field, sum);
        }
    } else {
        collectSum(records_, 0, c.level, c.field, sum);
    }
    const QString text = scaledText(sum);
    return c.format.isEmpty() ? text : hv::formatNumber(text, c.format);
}

QString BandedReport::controlText(const ReportControl& c, const Placed& placed, int page, int pages) const
{
    switch (c.kind) {
    case ControlKind::Label: {
        QString out;
        for (qsizetype i = 0; i < c.caption.size(); ++i) {
            const QChar ch = c.caption[i];
            // A trailing '%', or one before an unknown letter, is kept as written: "%x" prints
            // "%x", and "%%p" prints '%' followed by the page number.
            if (ch != QLatin1Char('%') || i + 1 >= c.caption.size()) {
                out += ch;
                continue;
            }
            const QChar code = c.caption[i + 1];
            if (code == QLatin1Char('i'))
                out += title;
            else if (code == QLatin1Char('p'))
                out += QString::number(page);
            else if (code == QLatin1Char('P'))
                out += QString::number(pages);
            else if (code == QLatin1Char('d'))
                out += printedAt.toString(QStringLiteral("yyyy-MM-dd"));
            else if (code == QLatin1Char('t'))
                out += printedAt.toString(QStringLiteral("HH:mm:ss"));
            else {
                out += ch;
                continue;
            }
            ++i;
        }
        return out;
    }
    case ControlKind::Field: {
        // A level outside 0..2, or a slot not filled for this band, prints nothing.
        const ReportRecord* r = c.level >= 0 && c.level < 3 ? placed.path[static_cast<size_t>(c.level)] : nullptr;
        if (!r)
            return QString();
        return FormatReportValue(r->value(c.field), c.format);
    }
    case ControlKind::Sum:
        return sumOf(c, placed.scope, placed.scopeDepth);
    default:
        return QString();
    }
}

void BandedReport::drawPlaced(hv::PrinterDevice& device, const Placed& placed, int page, int pages, int offsetX) const
{
    for (const ReportControl& c : placed.band->controls) {
        if (!c.visible)
            continue;
        const int x = offsetX + c.left;
        const int y = placed.y + c.top;
        switch (c.kind) {
        case ControlKind::Line:
            device.setDrawWidth(1);
            device.line(x, y, x + c.width, y + c.height);
            break;
        case ControlKind::Box:
            device.setDrawWidth(1);
            device.box(x, y, x + c.width, y + c.height);
            break;
        case ControlKind::Fill:
            device.fillRect(x, y, x + c.width, y + c.height, c.fill);
            break;
        default: {
            QString text = controlText(c, placed, page, pages);
            if (text.isEmpty())
                break;
            // Every text control sets the whole font, because the device keeps its font between
            // controls. Italic and underline are always off.
            device.setFontName(c.fontName.isEmpty() ? layout_.fontName : c.fontName);
            device.setFontSize(c.fontSize);
            device.setFontBold(c.bold);
            device.setFontItalic(false);
            device.setFontUnderline(false);
            // The line height is taken at the laid-out size, before fitToWidth may shrink the
            // font.
            const int lineHeight = device.textHeight();
            const int width = fitToWidth(device, text, c.width);
            int tx = x;
            if (c.align == Align::Right)
                tx = x + c.width - width;
            else if (c.align == Align::Centre)
                tx = x + (c.width - width) / 2;
            device.setCurrentX(tx);
            // A smaller text keeps the middle of the line laid out for it.
            device.setCurrentY(y + (lineHeight - device.textHeight()) / 2);
            device.print(text);
            break;
        }
        }
    }
}

void BandedReport::drawPage(hv::PrinterDevice& device, int page) const
{
    setUpDevice(*this, device);
    // The plan is keyed to the device's printable height after setUpDevice.
    const std::vector<Page>& pages = plan(device.scaleHeight());
    if (page < 1 || page > static_cast<int>(pages.size()))
        return;
    const int margin = device.margin();
    // The left offset is the rest of the left margin beyond the device margin. When the layout
    // would then run past the printable width, it is centred instead, or set flush left when it is
    // wider than the page.
    int offsetX = std::max(0, layout_.marginLeft - margin);
    if (offsetX + layout_.width > device.scaleWidth())
        offsetX = std::max(0, (device.scaleWidth() - layout_.width) / 2);
    for (const Placed& p : pages[static_cast<size_t>(page - 1)])
        drawPlaced(device, p, page, static_cast<int>(pages.size()), offsetX);
}

bool BandedReport::print(hv::PrinterDevice& device, int from, int to) const
{
    setUpDevice(*this, device);
    const int count = pageCount(device.scaleHeight());
    // A `to` of 0 or below, or beyond the count, means the last page; a `from` below 1 means the
    // first. When `from` exceeds `to`, no page is drawn but the document still ends.
    if (to <= 0 || to > count)
        to = count;
    from = std::max(1, from);
    // Drawing stops at the first page after which the device reports failure, and the document is
    // then abandoned with killDoc.
    for (int p = from; p <= to && device.ok(); ++p) {
        if (p > from)
            device.newPage();
        drawPage(device, p);
    }
    if (!device.ok()) {
        device.killDoc();
        return false;
    }
    return device.endDoc();
}

}  // namespace preview
