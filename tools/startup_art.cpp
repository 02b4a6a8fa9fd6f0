// Draws the artwork of start-up and of what the window tells about itself: the
// splash, the maker's control panel and the tabs of the two slide-out panels,
// the keyboard layout pictures, the game screen's snapshot and record buttons and the
// desktop icon. Writes PNG files into ASSETS/startup and the resource list
// ASSETS/startup.qrc (under the same ":/ui" prefix as the window's artwork),
// and the desktop icon into ASSETS/desktop.
//
//   QT_QPA_PLATFORM=offscreen build/tools/tool_startup_art assets
//
// Words are drawn with DejaVu Sans and the logo with URW Gothic where installed.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <cmath>
#include <cstdio>

#include "version.h"

namespace {

QString g_folder;
QStringList g_resources;

const QColor Ink(46, 70, 160);  // the outline colour of the window's artwork

QImage Blank(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void Write(const QImage& image, const QString& path) {
    if (!image.save(g_folder + QLatin1Char('/') + path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

// A picture for the program's resources.
void Resource(const QImage& image, const QString& name) {
    Write(image, QStringLiteral("startup/") + name + QStringLiteral(".png"));
    g_resources << name + QStringLiteral(".png");
}

QFont Face(const QString& family, int pixels, int weight) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setWeight(QFont::Weight(weight));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont Sans(int pixels) {
    return Face(QStringLiteral("DejaVu Sans"), pixels, QFont::Bold);
}

QFont Logo(int pixels) {
    return Face(QStringLiteral("URW Gothic"), pixels, QFont::DemiBold);
}

// Words filled in one colour with a rounded outline in another; `centre`
// places them by the middle of their baseline.
void Lettering(QPainter& p, QPointF at, const QString& text, const QFont& font, const QColor& fill,
               const QColor& outline, qreal outlineWidth, bool centre = false) {
    QPainterPath path;
    path.addText(QPointF(0, 0), font, text);
    if (centre) at.rx() -= path.boundingRect().center().x();
    path.translate(at);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.strokePath(path.translated(1.5, 2.5), QPen(QColor(0, 0, 0, 60), outlineWidth + 1.5,
                                                 Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(path, QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path, fill);
    p.restore();
}

QLinearGradient Across(const QRectF& r, const QColor& from, const QColor& to, bool vertical) {
    QLinearGradient g(r.topLeft(), vertical ? r.bottomLeft() : r.topRight());
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    return g;
}

// The mascot from above, its head towards `heading` degrees (0 up, clockwise).
void Mascot(QPainter& p, const QPointF& centre, qreal length, qreal heading) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(centre);
    p.rotate(heading);
    p.scale(length / 60.0, length / 60.0);
    const QColor skin(132, 206, 96), edge(36, 100, 46);
    p.setPen(QPen(edge, 2.2));
    p.setBrush(skin);
    for (const QPointF& foot :
         {QPointF(-17, -13), QPointF(17, -13), QPointF(-16, 15), QPointF(16, 15)})
        p.drawEllipse(foot, 7, 6);
    p.drawEllipse(QPointF(0, -27), 8, 9);  // head
    p.drawPolygon(QPolygonF({QPointF(-3, 20), QPointF(0, 29), QPointF(3, 20)}));
    QRadialGradient shell(QPointF(-5, -6), 26);
    shell.setColorAt(0, QColor(150, 222, 116));
    shell.setColorAt(1, QColor(46, 146, 62));
    p.setBrush(shell);
    p.drawEllipse(QPointF(0, 0), 19, 22);
    // The shell's plates: a middle one and the ribs to the rim.
    p.setPen(QPen(QColor(28, 92, 40, 190), 1.6));
    p.setBrush(QColor(255, 255, 255, 30));
    QPolygonF plate;
    for (int i = 0; i < 6; ++i) {
        const qreal a = i * M_PI / 3 + M_PI / 6;
        plate << QPointF(8 * std::cos(a), 9 * std::sin(a));
    }
    p.drawPolygon(plate);
    for (const QPointF& corner : plate)
        p.drawLine(corner, QPointF(corner.x() * 2.3, corner.y() * 2.3));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(-3.5, -31), 1.8, 1.8);
    p.drawEllipse(QPointF(3.5, -31), 1.8, 1.8);
    p.restore();
}

const QColor Rainbow[] = {QColor(240, 60, 60), QColor(255, 150, 20), QColor(250, 220, 0),
                          QColor(60, 190, 70), QColor(50, 130, 240), QColor(150, 80, 220)};

// Six arcs in the rainbow's colours, each `gap` inside the one before.
void RainbowArcs(QPainter& p, const QRectF& outer, qreal width, qreal gap, int from, int span) {
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(Rainbow[i], width, Qt::SolidLine, Qt::RoundCap));
        const qreal inset = i * gap;
        p.drawArc(outer.adjusted(inset, inset, -inset, -inset), from * 16, span * 16);
    }
}

// --- the splash --------------------------------------------------------------------

// What a pupil's first programs draw: twelve turned squares, a star and a
// dotted walk, on a small game screen.
void GameScreenSample(QPainter& p, const QRectF& screen) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 200), 3));
    p.setBrush(Qt::black);
    p.drawRoundedRect(screen, 10, 10);
    p.setClipRect(screen.adjusted(3, 3, -3, -3));

    const QPointF flower = screen.topLeft() + QPointF(92, screen.height() / 2);
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.translate(flower);
        p.rotate(i * 30);
        p.setPen(QPen(Rainbow[i % 6], 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0, 0, 54, 54));
        p.restore();
    }
    // The star as the turtle draws it: five lines turning 144° each.
    QPointF at = screen.topLeft() + QPointF(196, 120);
    qreal heading = 18;
    QPainterPath star(at);
    for (int i = 0; i < 5; ++i) {
        const qreal a = qDegreesToRadians(heading);
        at += QPointF(96 * std::sin(a), -96 * std::cos(a));
        star.lineTo(at);
        heading += 144;
    }
    p.setPen(QPen(QColor(255, 230, 60), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(star);
    // A dotted walk to the turtle.
    QPainterPath walk(screen.topLeft() + QPointF(300, 150));
    walk.cubicTo(screen.topLeft() + QPointF(322, 110), screen.topLeft() + QPointF(300, 70),
                 screen.topLeft() + QPointF(344, 58));
    p.setPen(QPen(QColor(120, 220, 255), 2.4, Qt::DotLine, Qt::RoundCap));
    p.drawPath(walk);
    Mascot(p, screen.topLeft() + QPointF(352, 48), 44, 60);
    p.restore();
}

void Splash() {
    QImage image = Blank(471, 404);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, 471, 404);
    p.fillRect(all, Across(all, QColor(150, 168, 226), QColor(92, 108, 178), true));
    // Soft bubbles, as on the window's background.
    const QPointF bubbles[] = {{40, 360}, {430, 330}, {400, 180}, {60, 200}, {250, 380}};
    const qreal sizes[] = {38, 54, 26, 30, 20};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        p.setBrush(QColor(255, 255, 255, 26));
        p.drawEllipse(bubbles[i], sizes[i], sizes[i]);
    }
    // The warm band with the name, like the window's banner.
    QPainterPath band;
    band.moveTo(0, 0);
    band.lineTo(471, 0);
    band.lineTo(471, 118);
    band.cubicTo(360, 142, 120, 104, 0, 130);
    band.closeSubpath();
    QLinearGradient warm(0, 0, 471, 0);
    warm.setColorAt(0, QColor(255, 192, 64));
    warm.setColorAt(0.55, QColor(255, 150, 72));
    warm.setColorAt(1, QColor(250, 110, 122));
    p.fillPath(band, warm);
    p.fillPath(band, Across(QRectF(0, 0, 471, 130), QColor(255, 255, 255, 80),
                            QColor(255, 255, 255, 0), true));
    p.strokePath(band, QPen(QColor(255, 255, 255, 170), 2.5));
    // Rainbow arcs behind the name.
    RainbowArcs(p, QRectF(330, 14, 120, 110), 4, 5, 10, 160);
    Lettering(p, QPointF(220, 82), QStringLiteral("Ziglet"), Logo(76), Qt::white, Ink, 7, true);
    Lettering(p, QPointF(235.5, 118), QStringLiteral("Пиши программы — рисуй и играй!"), Sans(15),
              Qt::white, QColor(200, 80, 40), 3.5, true);

    GameScreenSample(p, QRectF(36, 148, 399, 196));

    Lettering(p, QPointF(40, 383), QStringLiteral("версия " ZIGLET_VERSION " beta"), Sans(14),
              Qt::white, Ink, 3);
    Lettering(p, QPointF(336, 383), QStringLiteral("Загрузка…"), Sans(14), QColor(255, 236, 150),
              Ink, 3);
    // A frame around the whole picture: the splash has no border of its own.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ink, 2));
    p.drawRect(all.adjusted(1, 1, -1, -1));
    p.end();
    Resource(image, QStringLiteral("splash"));
}

// --- the maker's panel and the two tabs ------------------------------------------------

void ControlPanel() {
    QImage image = Blank(288, 63);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plate(0.75, 0.75, 286.5, 61.5);
    QLinearGradient warm(plate.topLeft(), plate.topRight());
    warm.setColorAt(0, QColor(255, 206, 96));
    warm.setColorAt(1, QColor(255, 150, 72));
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(warm);
    p.drawRoundedRect(plate, 9, 9);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(plate.adjusted(2.5, 2.5, -2.5, -2.5), 7, 7);
    // The mascot on a round badge.
    p.setPen(QPen(Ink, 2));
    p.setBrush(QColor(255, 246, 214));
    p.drawEllipse(QPointF(52, 31.5), 23, 23);
    Mascot(p, QPointF(52, 32), 36, 45);
    Lettering(p, QPointF(84, 29), QStringLiteral("Мастерская Ziglet"), Sans(17), Qt::white, Ink,
              3.5);
    p.setPen(Ink);
    p.setFont(Sans(11));
    p.drawText(QPointF(86, 49), QStringLiteral("сайт программы и справка  ›"));
    p.end();
    Resource(image, QStringLiteral("control_panel"));
}

// A tab attached to a panel's right edge: rounded on the right, with an arrow.
void Tab(const QString& name, const QColor& colour) {
    QImage image = Blank(19, 63);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(-10, 0.75, 28.25, 61.5), 8, 8);
    p.fillPath(shape, Across(QRectF(0, 0, 19, 63), colour.lighter(130), colour, false));
    p.strokePath(shape, QPen(Ink, 1.5));
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(6.5, 25), QPointF(11.5, 31.5), QPointF(6.5, 38)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    for (qreal y : {12.0, 18.0, 45.0, 51.0}) p.drawEllipse(QPointF(8.5, y), 1.4, 1.4);
    p.end();
    Resource(image, name);
}

// --- small pictures ---------------------------------------------------------------------

void KeyboardPicture(const QString& name, const QString& letters) {
    QImage image = Blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(160, 176, 230), 1));
    p.setBrush(QColor(24, 40, 120));
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::white);
    p.setFont(Face(QStringLiteral("DejaVu Sans Condensed"), 9, QFont::Bold));
    p.drawText(QRectF(0, 0, 16, 15.5), Qt::AlignCenter, letters);
    p.end();
    Resource(image, name);
}

// A round button's three faces (up, down, hovered): a disc of `colour` with
// `icon` drawn on it, the disc's colour given to the icon.
template <typename Icon>
void DiscButton(const QString& name, const QColor& colour, Icon icon) {
    const char* states[] = {"up", "down", "move"};
    for (int s = 0; s < 3; ++s) {
        QImage image = Blank(19, 19);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor base = s == 1 ? colour.darker(125) : s == 2 ? colour.lighter(108) : colour;
        const QRectF disc(0.75, 0.75, 17.5, 17.5);
        p.setPen(QPen(s == 2 ? QColor(Qt::white) : colour.darker(160), 1.5));
        p.setBrush(Across(disc, base.lighter(135), base, true));
        p.drawEllipse(disc);
        if (s == 1) p.translate(0.5, 0.5);
        p.setPen(Qt::NoPen);
        icon(p, base);
        p.end();
        Resource(image, name + u'_' + QLatin1String(states[s]));
    }
}

// The game screen's snapshot button, a camera on a blue disc; the record
// button beside it, a red dot on one; and that button while it records, a
// red disc that the workbench writes the seconds on.
void GameScreenButtons() {
    const QColor blue(60, 140, 230);
    DiscButton(QStringLiteral("snapshot"), blue, [](QPainter& p, const QColor& base) {
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(4, 6.5, 11, 7.5), 1.5, 1.5);
        p.drawRect(QRectF(7.5, 5, 4, 2));
        p.setBrush(base);
        p.drawEllipse(QPointF(9.5, 10.25), 2.3, 2.3);
    });
    DiscButton(QStringLiteral("record"), blue, [](QPainter& p, const QColor&) {
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(9.5, 9.5), 5.2, 5.2);
        p.setBrush(QColor(230, 40, 40));
        p.drawEllipse(QPointF(9.5, 9.5), 3.8, 3.8);
    });
    DiscButton(QStringLiteral("recording"), QColor(225, 40, 40), [](QPainter&, const QColor&) {});
}

// The icon of the desktop entry: the mascot drawing a rainbow loop on a badge.
void DesktopIcon() {
    QImage image = Blank(256, 256);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF badge(8, 8, 240, 240);
    QRadialGradient warm(QPointF(96, 80), 200);
    warm.setColorAt(0, QColor(255, 224, 128));
    warm.setColorAt(1, QColor(255, 146, 64));
    p.setPen(QPen(Ink, 10));
    p.setBrush(warm);
    p.drawRoundedRect(badge, 56, 56);
    RainbowArcs(p, QRectF(36, 44, 184, 184), 9, 10, 100, 230);
    Mascot(p, QPointF(150, 128), 150, 30);
    p.end();
    Write(image, QStringLiteral("desktop/ziglet.png"));
}

void WriteResourceList() {
    QFile file(g_folder + QStringLiteral("/startup.qrc"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::exit(1);
    QTextStream out(&file);
    out << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<!-- Written by tools/startup_art.cpp. -->\n"
           "<qresource prefix=\"/ui\">\n";
    g_resources.sort();
    for (const QString& name : g_resources)
        out << "    <file alias=\"" << name << "\">startup/" << name << "</file>\n";
    out << "</qresource>\n</RCC>\n";
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tool_startup_art ASSETS_FOLDER\n");
        return 3;
    }
    g_folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_folder + QStringLiteral("/startup"));
    QDir().mkpath(g_folder + QStringLiteral("/desktop"));
    Splash();
    ControlPanel();
    Tab(QStringLiteral("control_tab"), QColor(255, 140, 40));
    Tab(QStringLiteral("version_tab"), QColor(60, 180, 90));
    KeyboardPicture(QStringLiteral("keyb_en"), QStringLiteral("En"));
    KeyboardPicture(QStringLiteral("keyb_ru"), QStringLiteral("Ru"));
    GameScreenButtons();
    DesktopIcon();
    WriteResourceList();
    std::printf("%lld pictures written\n", static_cast<long long>(g_resources.size()) + 1);
    return 0;
}
