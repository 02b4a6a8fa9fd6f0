// Draws the workbench's artwork: the window background, the banner, the
// palette, the button faces in their three states, the Run button, the library
// panel. Writes PNG files into ASSETS/ui and the resource list ASSETS/ui.qrc.
//
//   QT_QPA_PLATFORM=offscreen build/tools/tool_ui_art assets
//
// Words are drawn with DejaVu Sans and the logo with URW Gothic where installed.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

QString g_folder;
QStringList g_written;

enum class State { Up, Down, Move };
const State States[] = {State::Up, State::Down, State::Move};
// Any value other than Up or Down yields "move", so every button's three files end in _up, _down
// or _move.
const char* StateName(State s) {
    return s == State::Up ? "up" : s == State::Down ? "down" : "move";
}

// Premultiplied ARGB cleared to transparent, so every pixel a drawing leaves untouched stays
// see-through in the saved PNG, for example the corners outside a rounded button or a round face.
QImage Canvas(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Writes NAME.png into the ui subfolder of g_folder and records it. On a failed write it prints
// the bare file name and ends the whole program with status 1, before WriteResourceList can run.
void Save(const QImage& image, const QString& name) {
    const QString file = name + QStringLiteral(".png");
    if (!image.save(g_folder + QStringLiteral("/ui/") + file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        std::exit(1);
    }
    // Only the bare file name is kept, because the resource list adds the ui/ prefix itself.
    g_written << file;
}

// Sizes are in pixels rather than points, so text on the canvas does not depend on the screen's
// resolution. Stretch is a percentage where 100 is normal width, and full hinting fits glyph
// outlines to the pixel grid.
QFont Font(const QString& family, int pixels, int weight, int stretch = 100) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setWeight(QFont::Weight(weight));
    font.setStretch(stretch);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Every label uses this bold face. A stretch below 100 narrows the letters, as WideButton does
// with 92 so that longer words fit beside the icon.
QFont Words(int pixels, int stretch = 100) {
    return Font(QStringLiteral("DejaVu Sans"), pixels, QFont::Bold, stretch);
}

QPainterPath Rounded(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// The gradient runs from the given rectangle's top edge to its bottom edge, so it follows the
// shape it is used for rather than the whole canvas.
QLinearGradient Vertical(const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// Text with a soft outline and shadow, readable on any background.
void OutlinedText(QPainter& p, const QPointF& at, const QString& text, const QFont& font,
                  const QColor& fill, const QColor& outline, qreal width, const QPointF& shadow) {
    // The glyph outlines are placed with their baseline starting at `at`, not their top left
    // corner.
    QPainterPath path;
    path.addText(at, font, text);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Shadow pass: the same path shifted by `shadow`, stroked 2 pixels wider than the outline and
    // filled, all in 70-alpha black, so it peeks out beyond the outline on the offset side.
    p.translate(shadow);
    p.setPen(QPen(QColor(0, 0, 0, 70), width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(path);
    p.translate(-shadow);
    // The outline stroke is centred on the glyph edges, and the fill drawn next covers its inner
    // half, so only width / 2 shows outside the letters. For example, width 5 leaves a rim of 2.5
    // pixels. The brush still holds the shadow's translucent black here, but the fill paints over
    // it.
    p.setPen(QPen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

// Ten vertices alternate between the outer and inner radius, 36 degrees apart, starting at -90
// degrees. Because y grows downwards this is straight up: i = 0 is the top tip and i = 1 an inner
// notch at -54 degrees. fillPath uses no pen, so stars have no outline.
void Star(QPainter& p, const QPointF& c, qreal outer, qreal inner, const QColor& colour) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const qreal r = i % 2 ? inner : outer;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    p.fillPath(path, colour);
}

// A small turtle seen from above, heading right.
void Turtle(QPainter& p, const QPointF& c, qreal size) {
    // Drawn in a 40-unit design around c and scaled by size / 40, so size 62 gives a factor of
    // 1.55. save and restore hand the caller back its own transform, pen and brush.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(c);
    p.scale(size / 40.0, size / 40.0);
    const QColor skin(120, 200, 90), dark(40, 110, 50);
    p.setPen(QPen(dark, 2));
    p.setBrush(skin);
    // Legs, head and tail are drawn before the shell so that the shell covers their roots. The
    // same dark pen outlines each of them.
    for (auto [x, y] : {std::pair{-11, -13}, {11, -13}, {-11, 13}, {11, 13}})
        p.drawEllipse(QPointF(x, y), 6, 5);
    p.drawEllipse(QPointF(20, 0), 7, 6);  // head
    // The tail points left at x -24 and the head sits at x 20, which is why the turtle heads
    // right.
    p.drawPolygon(QPolygonF({QPointF(-16, -3), QPointF(-24, 0), QPointF(-16, 3)}));
    QRadialGradient shell(QPointF(-3, -5), 20);
    shell.setColorAt(0, QColor(140, 220, 110));
    shell.setColorAt(1, QColor(50, 150, 60));
    p.setBrush(shell);
    p.drawEllipse(QPointF(0, 0), 17, 15);
    p.setPen(QPen(QColor(30, 100, 40, 180), 1.5));
    p.setBrush(Qt::NoBrush);
    QPolygonF hex;
    // The hexagon's vertices lie at radius 7. Each line runs from a vertex to twice its position,
    // radius 14, so the lines stay inside the 17 by 15 shell.
    for (int i = 0; i < 6; ++i)
        hex << QPointF(7 * std::cos(i * M_PI / 3), 7 * std::sin(i * M_PI / 3));
    p.drawPolygon(hex);
    for (const QPointF& v : hex) p.drawLine(v, v * 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The eyes come last and have no pen, so they sit on top of the head.
    p.drawEllipse(QPointF(23, -2.5), 1.6, 1.6);
    p.drawEllipse(QPointF(23, 2.5), 1.6, 1.6);
    p.restore();
}

// --- the window ------------------------------------------------------------

void WindowBackground() {
    QImage image = Canvas(800, 600);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), Vertical(image.rect(), QColor(158, 174, 222), QColor(118, 132, 188)));
    // Soft bubbles and little stars.
    QRandomGenerator random(20261212);
    // One generator with a fixed seed, so each run places the same bubbles and stars. Both loops
    // draw from it, so changing the bubble count also moves every star. bounded(n) returns 0 to n
    // - 1, so radii run from 12 to 57 and alphas from 14 to 31.
    for (int i = 0; i < 26; ++i) {
        const QPointF c(random.bounded(800), random.bounded(600));
        const qreal r = 12 + random.bounded(46);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 14 + random.bounded(18)));
        p.drawEllipse(c, r, r);
    }
    for (int i = 0; i < 40; ++i) {
        const QPointF c(random.bounded(800), random.bounded(600));
        // Star tips reach 3 to 6 pixels out and their alpha runs from 40 to 89.
        Star(p, c, 3 + random.bounded(4), 1.5, QColor(255, 255, 255, 40 + random.bounded(50)));
    }
    // Trays behind the edit buttons with the Run button, the library and the colour row.
    auto tray = [&p](const QRectF& r) {
        // Each tray is a translucent white panel with a brighter 1.5-pixel border and corners of
        // radius 14.
        p.setPen(QPen(QColor(255, 255, 255, 120), 1.5));
        p.setBrush(QColor(255, 255, 255, 46));
        p.drawRoundedRect(r, 14, 14);
    };
    tray(QRectF(482, 98, 166, 462));
    tray(QRectF(645, 96, 152, 380));
    tray(QRectF(8, 556, 528, 40));
    // A light frame around the editor's place.
    p.setPen(QPen(QColor(70, 84, 150), 2));
    p.setBrush(Qt::NoBrush);
    // The frame spans (14.5, 85.5) to (479.5, 556.5), left of the first tray and above the colour
    // row's tray.
    p.drawRoundedRect(QRectF(14.5, 85.5, 465, 471), 6, 6);
    // The mascot in the top right corner, drawing a rainbow loop.
    const QColor rainbow[] = {QColor(240, 60, 60), QColor(255, 160, 0),  QColor(250, 220, 0),
                              QColor(60, 190, 70), QColor(50, 130, 240), QColor(150, 80, 220)};
    // Each of the six arcs moves 3.5 inwards on every side, so all share the centre (698, 49) and
    // nest as rings. Angles are in sixteenths of a degree: each arc starts at 200 degrees and
    // sweeps 250 degrees anticlockwise, leaving an open gap.
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(rainbow[i], 3.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(650 + i * 3.5, 14 + i * 3.5, 96 - i * 7, 70 - i * 7), 200 * 16, 250 * 16);
    }
    // The mascot is drawn after the arcs, so it sits on top of the rainbow's end near (752, 44).
    Turtle(p, QPointF(752, 44), 62);
    p.end();
    Save(image, QStringLiteral("window"));
}

void Banner() {
    // 637 by 88. The corner piece drawn by Corner has the same 88-pixel height.
    QImage image = Canvas(637, 88);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, 637, 88);
    QLinearGradient sky(all.topLeft(), all.topRight());
    sky.setColorAt(0, QColor(255, 190, 60));
    sky.setColorAt(0.55, QColor(255, 150, 70));
    sky.setColorAt(1, QColor(250, 110, 120));
    p.fillRect(all, sky);
    // A white veil that fades out towards the bottom lies over the left-to-right colour gradient.
    p.fillRect(all, Vertical(all, QColor(255, 255, 255, 70), QColor(255, 255, 255, 0)));
    // Sun rays behind the logo.
    p.save();
    // The rays fan out from (60, 30). Each step turns the coordinates a further 22.5 degrees
    // before drawing a thin triangle 200 long, 16 in all. Odd rays get alpha 22 and even rays
    // alpha 0, so only every other ray shows.
    p.translate(60, 30);
    for (int i = 0; i < 16; ++i) {
        p.rotate(360.0 / 16);
        QPainterPath ray;
        ray.moveTo(0, 0);
        ray.lineTo(200, -14);
        ray.lineTo(200, 14);
        ray.closeSubpath();
        p.fillPath(ray, QColor(255, 255, 255, i % 2 ? 22 : 0));
    }
    p.restore();
    // The band of the file commands, higher on the right for the file name.
    QPainterPath band;
    // The band's top edge is flat at y 62 up to x 280, then an S-curve rises to y 44 at x 314 and
    // runs flat to the right side. The same edge is built again in `edge` so that only the top
    // gets the light stroke.
    band.moveTo(0, 62);
    band.lineTo(280, 62);
    band.cubicTo(300, 62, 292, 44, 314, 44);
    band.lineTo(637, 44);
    band.lineTo(637, 88);
    band.lineTo(0, 88);
    band.closeSubpath();
    p.fillPath(band, QColor(62, 86, 170));
    p.setPen(QPen(QColor(255, 255, 255, 150), 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath edge;
    edge.moveTo(0, 62);
    edge.lineTo(280, 62);
    edge.cubicTo(300, 62, 292, 44, 314, 44);
    edge.lineTo(637, 44);
    p.drawPath(edge);
    // A dotted trail from the name to the mascot beside the banner.
    p.setPen(QPen(QColor(46, 70, 160), 2.5, Qt::DotLine, Qt::RoundCap));
    QPainterPath trail;
    trail.moveTo(196, 46);
    trail.cubicTo(220, 6, 250, 50, 290, 14);
    p.drawPath(trail);
    // The name.
    OutlinedText(p, QPointF(44, 51), QStringLiteral("Ziglet"),
                 Font(QStringLiteral("URW Gothic"), 50, QFont::DemiBold), Qt::white,
                 QColor(46, 70, 160), 5, QPointF(2, 3));
    // What the workbench is for.
    OutlinedText(p, QPointF(318, 30), QStringLiteral("Пиши программы — рисуй и играй!"), Words(14),
                 Qt::white, QColor(200, 80, 40), 3, QPointF(1, 1));
    // These three stars are drawn last, on top of the text and the trail.
    Star(p, QPointF(604, 16), 9, 4, QColor(255, 250, 180));
    Star(p, QPointF(322, 12), 5, 2.2, QColor(255, 250, 200));
    Star(p, QPointF(176, 12), 6, 2.6, QColor(255, 255, 220));
    p.end();
    Save(image, QStringLiteral("banner"));
}

void Corner() {
    QImage image = Canvas(32, 88);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The solid fill lies wholly under the gradient that follows, which covers the same 32 by 88
    // area.
    p.fillRect(image.rect(), QColor(62, 86, 170));
    p.fillRect(QRect(0, 0, 32, 88),
               Vertical(QRectF(0, 0, 32, 88), QColor(82, 108, 196), QColor(50, 70, 150)));
    p.setPen(QPen(QColor(255, 255, 255, 150), 2));
    // A light 2-pixel line runs down the right edge at x 31.
    p.drawLine(QPointF(31, 0), QPointF(31, 88));
    p.end();
    Save(image, QStringLiteral("corner"));

    // Each corner button has a file stem, a base colour and a sign painted in its 16 by 16 frame.
    struct Button {
        const char* name;
        QColor colour;
        std::function<void(QPainter&)> sign;
    };
    const Button buttons[] = {
        {"corner_control", QColor(255, 140, 40),
         [](QPainter& p) {
             p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
             p.drawPoint(QPointF(8, 4.5));
             p.drawLine(QPointF(8, 7.5), QPointF(8, 11.5));
         }},
        {"corner_version", QColor(60, 180, 90),
         [](QPainter& p) {
             p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.drawPolyline(QPolygonF({QPointF(4.5, 5), QPointF(8, 11.5), QPointF(11.5, 5)}));
         }},
        {"corner_menu", QColor(150, 90, 220),
         [](QPainter& p) {
             p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
             for (qreal y : {5.0, 8.0, 11.0}) p.drawLine(QPointF(4.5, y), QPointF(11.5, y));
         }},
    };
    // Three buttons in three states give nine files of 16 by 16, such as corner_menu_down.
    for (const Button& b : buttons) {
        for (State s : States) {
            QImage face = Canvas(16, 16);
            QPainter q(&face);
            q.setRenderHint(QPainter::Antialiasing);
            // Down darkens the colour by 30 percent and Move lightens it by 25 percent. The glossy
            // spot near (6, 5) is always 40 percent lighter than that base.
            const QColor base = s == State::Down   ? b.colour.darker(130)
                                : s == State::Move ? b.colour.lighter(125)
                                                   : b.colour;
            QRadialGradient g(QPointF(6, 5), 10);
            g.setColorAt(0, base.lighter(140));
            g.setColorAt(1, base);
            // The rim is white under the pointer and dark navy otherwise.
            q.setPen(QPen(s == State::Move ? QColor(255, 255, 255) : QColor(30, 40, 90), 1));
            q.setBrush(g);
            q.drawEllipse(QRectF(0.5, 0.5, 15, 15));
            // When pressed, only the sign moves half a pixel right and down, while the circle
            // stays where it is.
            if (s == State::Down) q.translate(0.5, 0.5);
            b.sign(q);
            q.end();
            Save(face,
                 QStringLiteral("%1_%2").arg(QLatin1String(b.name), QLatin1String(StateName(s))));
        }
    }
}

// --- the palette -------------------------------------------------------------

void Palette() {
    QImage image = Canvas(111, 464);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5, 0.5, 110, 463);
    p.setPen(QPen(QColor(70, 84, 150), 1));
    p.setBrush(Vertical(r, QColor(244, 246, 255), QColor(220, 226, 248)));
    // The rectangle is raised 8 pixels, as much as its corner radius, so its top border and top
    // corners fall above the canvas. The picture therefore looks open at the top and rounded only
    // at the bottom.
    p.drawRoundedRect(r.adjusted(0, -8, 0, 0), 8, 8);
    // Little dots between the groups of entries.
    for (int y : {92, 191, 268, 368, 426, 459}) {
        for (int x = 16; x <= 96; x += 8) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(120, 132, 190));
            p.drawEllipse(QPointF(x, y), 1.3, 1.3);
        }
    }
    p.end();
    Save(image, QStringLiteral("palette"));

    // The backing is the same size but keeps a full rounded rectangle, rounded at the top as well.
    QImage backing = Canvas(111, 464);
    QPainter b(&backing);
    b.setRenderHint(QPainter::Antialiasing);
    b.setPen(Qt::NoPen);
    b.setBrush(Vertical(r, QColor(96, 112, 180), QColor(70, 84, 150)));
    b.drawRoundedRect(r, 8, 8);
    b.setPen(QPen(QColor(255, 255, 255, 40), 6));
    // Stripes at 45 degrees, 22 pixels apart. The first runs from (0, -111) to the top right
    // corner (111, 0), so the upper left triangle is covered too. The last starts at y 461.
    for (int y = -111; y < 464; y += 22) b.drawLine(QPointF(0, y), QPointF(111, y + 111));
    b.end();
    Save(backing, QStringLiteral("palette_backing"));
}

// --- the edit buttons and the OK button ------------------------------------

using Icon = std::function<void(QPainter&)>;  // drawn in white in a 26×26 box

// A stroked curve with rounded ends, plus a filled arrowhead at its left end. The pen is still set
// when the head is drawn, so the head gets rounded corners too.
void UndoIcon(QPainter& p) {
    p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath arc;
    arc.moveTo(7, 11);
    arc.cubicTo(11, 5, 21, 6, 21, 14);
    arc.cubicTo(21, 19, 17, 21, 13, 21);
    p.drawPath(arc);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(4, 6), QPointF(10, 12), QPointF(4, 13)}));
}

// Two offset sheets: the back one only outlined, the front one filled white and drawn over it.
void CopyIcon(QPainter& p) {
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(5, 4, 11, 14), 2, 2);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(10, 9, 11, 14), 2, 2);
}

void CutIcon(QPainter& p) {
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 4), QPointF(17, 17));
    p.drawLine(QPointF(18, 4), QPointF(9, 17));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(8, 20), 3.5, 3.5);
    p.drawEllipse(QPointF(18, 20), 3.5, 3.5);
}

// A board outlined in white, a filled clip on its top edge, and two text lines of unequal length.
void PasteIcon(QPainter& p) {
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(5, 6, 16, 17), 2.5, 2.5);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(9, 3, 8, 5), 1.5, 1.5);
    p.drawLine(QPointF(9, 13), QPointF(17, 13));
    p.drawLine(QPointF(9, 17), QPointF(15, 17));
}

// An open circle of 290 degrees with an arrowhead at its upper end, and clock hands from the point
// (13, 13).
void RestoreIcon(QPainter& p) {
    p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(4, 4, 18, 18), 100 * 16, 290 * 16);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(6, 2), QPointF(12, 5), QPointF(6, 9)}));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(13, 13), QPointF(13, 8.5));
    p.drawLine(QPointF(13, 13), QPointF(16.5, 15));
}

// Eight teeth, each a 5 by 6 rectangle from radius 5 to 11, are turned in 45-degree steps about
// (13, 13) and added to a disc of radius 7.5. The teeth overlap the disc between radius 5 and 7.5.
// A path fills by the odd-even rule by default, so simplified() first unites the pieces into one
// outline, otherwise the overlaps would come out empty.
void SettingsIcon(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const QPointF c(13, 13);
    QPainterPath gear;
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * M_PI / 4;
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotateRadians(a);
        gear.addPolygon(t.map(QPolygonF(QRectF(-2.5, -11, 5, 6))));
    }
    gear.addEllipse(c, 7.5, 7.5);
    p.drawPath(gear.simplified());
    p.setBrush(QColor(0, 0, 0, 0));
    // Clear erases everything under the small circle, including the coloured button disc painted
    // beneath, so the hub is a transparent hole. The normal blending mode is set again before
    // returning.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.drawEllipse(c, 3, 3);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// The question mark is centred in the 26 by 26 icon box.
void HelpIcon(QPainter& p) {
    p.setPen(Qt::white);
    p.setFont(Words(20));
    p.drawText(QRectF(0, 0, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
}

// Writes NAME_up, NAME_down and NAME_move at 151 by 37: a rounded face, a coloured disc with the
// icon at the left, and the word centred in the space to its right. accent colours the disc, the
// rim, and the face when pressed or under the pointer.
void WideButton(const QString& name, const QString& word, const QColor& accent, const Icon& icon,
                int textPixels = 13) {
    for (State s : States) {
        QImage image = Canvas(151, 37);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(1, 1, 149, 35);
        // When pressed, the face, disc, icon and word all move one pixel down and the drop shadow
        // is left out, so the button looks sunk into its place.
        const qreal shift = s == State::Down ? 1 : 0;
        // Shadow.
        if (s != State::Down) p.fillPath(Rounded(r.translated(0, 1.5), 11), QColor(30, 40, 90, 70));
        QColor top = Qt::white, bottom = QColor(226, 230, 244);
        if (s == State::Move) {
            top = accent.lighter(185);
            bottom = accent.lighter(140);
        } else if (s == State::Down) {
            top = accent.darker(105);
            bottom = accent.lighter(120);
        }
        // The Up and Move faces span y 1 to 35, and the Down face spans y 2 to 36.
        const QRectF face = r.adjusted(0, shift, 0, -1 + shift);
        p.fillPath(Rounded(face, 11), Vertical(face, top, bottom));
        // The rim is 2.4 wide and white under the pointer. Otherwise it is 1.6 wide and the accent
        // darkened by 15 percent when up or by 40 percent when down.
        p.setPen(
            QPen(s == State::Move ? QColor(Qt::white) : accent.darker(s == State::Up ? 115 : 140),
                 s == State::Move ? 2.4 : 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(Rounded(face.adjusted(0.8, 0.8, -0.8, -0.8), 10.5));
        // The icon in a coloured circle.
        const QRectF disc(6, 4.5 + shift, 27, 27);
        QRadialGradient g(disc.center() - QPointF(4, 5), 18);
        g.setColorAt(0, accent.lighter(135));
        g.setColorAt(1, accent);
        p.setPen(s == State::Down ? QPen(Qt::white, 1.6) : QPen(accent.darker(130), 1));
        p.setBrush(g);
        p.drawEllipse(disc);
        p.save();
        p.translate(disc.topLeft() + QPointF(0.5, 0.5));
        icon(p);
        p.restore();
        // The word.
        p.setPen(s == State::Down ? QColor(Qt::white) : QColor(48, 52, 88));
        p.setFont(Words(textPixels, 92));
        // The text box runs from x 38 to 146, clear of the disc.
        p.drawText(QRectF(38, shift, 108, 36), Qt::AlignCenter, word);
        p.end();
        Save(image, QStringLiteral("%1_%2").arg(name, QLatin1String(StateName(s))));
    }
}

void EditButtons() {
    // Each call writes three files. The restore word is set at 12 pixels to fit, and the last
    // three buttons use 16.
    WideButton(QStringLiteral("edit_undo"), QStringLiteral("Отменить"), QColor(255, 140, 30),
               UndoIcon);
    WideButton(QStringLiteral("edit_copy"), QStringLiteral("Копировать"), QColor(50, 130, 230),
               CopyIcon);
    WideButton(QStringLiteral("edit_cut"), QStringLiteral("Вырезать"), QColor(230, 60, 80),
               CutIcon);
    WideButton(QStringLiteral("edit_paste"), QStringLiteral("Вставить"), QColor(50, 165, 70),
               PasteIcon);
    WideButton(QStringLiteral("edit_restore"), QStringLiteral("Восстановить"), QColor(20, 160, 170),
               RestoreIcon, 12);
    WideButton(QStringLiteral("edit_settings"), QStringLiteral("Настройки"), QColor(140, 85, 210),
               SettingsIcon);
    WideButton(QStringLiteral("edit_help"), QStringLiteral("Справка"), QColor(225, 70, 160),
               HelpIcon);
    // The same tick is used for both the ok and yes buttons.
    auto tick = [](QPainter& p) {
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(6, 13.5), QPointF(11, 18.5), QPointF(20, 7.5)}));
    };
    WideButton(QStringLiteral("ok"), QStringLiteral("OK"), QColor(50, 165, 70), tick, 16);
    // The save-changes prompt: Да and Нет.
    WideButton(QStringLiteral("yes"), QStringLiteral("Да"), QColor(50, 165, 70), tick, 16);
    WideButton(
        QStringLiteral("no"), QStringLiteral("Нет"), QColor(230, 60, 80),
        [](QPainter& p) {
            p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(8, 8), QPointF(18, 18));
            p.drawLine(QPointF(18, 8), QPointF(8, 18));
        },
        16);
}

// --- the Run button -----------------------------------------------------------

void RunButtonFaces() {
    for (State s : States) {
        // The 128 by 114 canvas leaves room below the 116 by 104 body. The shadow, 4 pixels lower,
        // ends at y 111, and the pressed body, 2 pixels lower, ends at y 109.
        QImage image = Canvas(128, 114);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal shift = s == State::Down ? 2 : 0;
        const QRectF body(6, 3 + shift, 116, 104);
        if (s != State::Down)
            p.fillPath(Rounded(body.translated(0, 4), 26), QColor(20, 40, 80, 90));
        QColor light(120, 230, 90), dark(30, 150, 50);
        if (s == State::Move) {
            light = QColor(190, 255, 120);
            dark = QColor(50, 185, 60);
        } else if (s == State::Down) {
            light = QColor(80, 190, 70);
            dark = QColor(20, 115, 40);
        }
        p.fillPath(Rounded(body, 26), Vertical(body, light, dark));
        // Shine.
        const QRectF shine = body.adjusted(8, 5, -8, -56);
        p.fillPath(Rounded(shine, 18),
                   Vertical(shine, QColor(255, 255, 255, 150), QColor(255, 255, 255, 20)));
        p.setPen(QPen(QColor(20, 90, 30), 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(Rounded(body.adjusted(1, 1, -1, -1), 25));
        // Only the pointer state gets this extra pale-yellow inner ring.
        if (s == State::Move) {
            p.setPen(QPen(QColor(255, 255, 170), 3));
            p.drawPath(Rounded(body.adjusted(4, 4, -4, -4), 22));
        }
        // The play sign.
        const QPointF c(64, 44 + shift);
        // A triangle around (64, 44). The 6-pixel round-jointed pen rounds its corners and
        // enlarges it by 3 pixels on every side.
        QPolygonF play({c + QPointF(-14, -22), c + QPointF(24, 0), c + QPointF(-14, 22)});
        QPainterPath playPath;
        playPath.addPolygon(play);
        playPath.closeSubpath();
        // A translucent dark copy, shifted 1 right and 2 down and stroked 2 pixels wider, goes
        // underneath as the sign's shadow.
        p.setPen(QPen(QColor(20, 90, 30, 120), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(playPath.translated(1, 2));
        p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawPath(playPath);
        QFont word = Words(20);
        const QString text = QStringLiteral("Пуск");
        // The word is measured so that its middle lands on x 64, half of the 128-pixel width.
        const qreal w = QFontMetricsF(word).horizontalAdvance(text);
        OutlinedText(p, QPointF(64 - w / 2, 96 + shift), text, word, Qt::white, QColor(20, 100, 30),
                     3, QPointF(0, 1.5));
        p.end();
        Save(image, QStringLiteral("run_%1").arg(QLatin1String(StateName(s))));
    }
}

// --- small buttons: the tools and the close button ------------------------------

void SmallButton(const QString& name, QSize size, const QColor& colour, bool round,
                 const Icon& icon) {
    // Like WideButton, but the face fills the whole canvas. Insetting r by 0.75 keeps the
    // 1.5-pixel pen inside the image.
    for (State s : States) {
        QImage image = Canvas(size.width(), size.height());
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(0.75, 0.75, size.width() - 1.5, size.height() - 1.5);
        const QColor base = s == State::Down   ? colour.darker(125)
                            : s == State::Move ? colour.lighter(120)
                                               : colour;
        QPainterPath shape;
        // round gives an ellipse filling the canvas, otherwise a rounded rectangle of radius 6.
        if (round)
            shape.addEllipse(r);
        else
            shape = Rounded(r, 6);
        p.fillPath(shape, Vertical(r, base.lighter(135), base));
        // The rim is white under the pointer. Otherwise it is the unmodified colour darkened by 60
        // percent, the same whether up or down.
        p.setPen(QPen(s == State::Move ? QColor(Qt::white) : colour.darker(160), 1.5));
        p.drawPath(shape);
        if (s == State::Down) p.translate(0.5, 0.5);
        icon(p);
        p.end();
        Save(image, QStringLiteral("%1_%2").arg(name, QLatin1String(StateName(s))));
    }
}

// Square size: the same face with equal width and height.
void SmallButton(const QString& name, int size, const QColor& colour, bool round,
                 const Icon& icon) {
    SmallButton(name, QSize(size, size), colour, round, icon);
}

void SmallButtons() {
    SmallButton(QStringLiteral("close"), 19, QColor(235, 70, 60), true, [](QPainter& p) {
        p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 6), QPointF(13, 13));
        p.drawLine(QPointF(13, 6), QPointF(6, 13));
    });
    SmallButton(QStringLiteral("tool_colour"), 28, QColor(250, 250, 255), false, [](QPainter& p) {
        const QColor colours[] = {QColor(240, 50, 50), QColor(255, 160, 0),  QColor(250, 230, 0),
                                  QColor(40, 190, 60), QColor(40, 120, 240), QColor(160, 70, 220)};
        for (int i = 0; i < 6; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(colours[i]);
            // Six 60-degree slices in sixteenths of a degree, the first starting at 90 degrees
            // (the top) and each next one further anticlockwise. A white centre dot is then drawn
            // over them.
            p.drawPie(QRectF(4, 4, 20, 20), (90 + i * 60) * 16, 60 * 16);
        }
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(14, 14), 4, 4);
    });
    SmallButton(QStringLiteral("tool_key"), 28, QColor(255, 200, 60), false, [](QPainter& p) {
        p.setPen(QPen(QColor(90, 60, 20), 1.4));
        p.setBrush(QColor(255, 250, 235));
        p.drawRoundedRect(QRectF(6, 5, 16, 16), 3, 3);
        p.setPen(QColor(90, 60, 20));
        p.setFont(Words(11));
        p.drawText(QRectF(6, 4, 16, 16), Qt::AlignCenter, QStringLiteral("A"));
        p.setPen(QPen(QColor(90, 60, 20), 1.4));
        p.drawLine(QPointF(8, 23.5), QPointF(20, 23.5));
    });
    SmallButton(QStringLiteral("tool_sound"), 28, QColor(90, 200, 240), false, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(5, 11), QPointF(9, 11), QPointF(14, 6), QPointF(14, 22),
                                 QPointF(9, 17), QPointF(5, 17)}));
        p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Two arcs of 100 degrees centred on 0 degrees, which points right, away from the speaker.
        p.drawArc(QRectF(11, 9, 8, 10), -50 * 16, 100 * 16);
        p.drawArc(QRectF(10, 5, 13, 18), -50 * 16, 100 * 16);
    });
    // The sound dialog's test button: a play sign beside a note.
    SmallButton(QStringLiteral("sound_test"), QSize(51, 48), QColor(90, 200, 240), false,
                [](QPainter& p) {
                    p.setPen(QPen(QColor(40, 110, 150), 1.2));
                    p.setBrush(Qt::white);
                    p.drawPolygon(QPolygonF({QPointF(11, 13), QPointF(28, 24), QPointF(11, 35)}));
                    p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
                    p.drawLine(QPointF(39.5, 12), QPointF(39.5, 31));
                    p.drawLine(QPointF(39.5, 12), QPointF(45, 15));
                    p.setPen(Qt::NoPen);
                    p.drawEllipse(QPointF(36, 32), 4.5, 3.5);
                });
}

// --- watching a run: the speeds, pause, continue and step ---------------------------

// Chevrons pointing right, `count` of them centred on a 19-pixel face.
void Chevrons(QPainter& p, int count, const QColor& colour) {
    // Each chevron is 3.4 wide, and the start is placed so that the group centres near 9.5. For
    // count 3: left = 9.5 - 3.6 - 1.6 = 4.3, the chevrons start at 4.3, 7.9 and 11.5, the last tip
    // is at 14.9, and the midpoint is 9.6. For count 1 the chevron spans 7.9 to 11.3.
    p.setPen(QPen(colour, 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const qreal gap = 3.6;
    const qreal left = 9.5 - (count - 1) * gap / 2 - 1.6;
    for (int i = 0; i < count; ++i) {
        const qreal x = left + i * gap;
        p.drawPolyline(QPolygonF({QPointF(x, 5.5), QPointF(x + 3.4, 9.5), QPointF(x, 13.5)}));
    }
}

// Three stairs going up to the right: one line at a time.
void Stairs(QPainter& p, const QColor& colour) {
    // Four steps, each 3 pixels across and 3 up, from (4.5, 14) to a short landing at y 5.
    p.setPen(QPen(colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(
        QPolygonF({QPointF(4.5, 14), QPointF(7.5, 14), QPointF(7.5, 11), QPointF(10.5, 11),
                   QPointF(10.5, 8), QPointF(13.5, 8), QPointF(13.5, 5), QPointF(15, 5)}));
}

// Two chevrons running into a bar: straight to the end.
void ToTheEnd(QPainter& p, const QColor& colour) {
    p.setPen(QPen(colour, 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Two chevrons start at 4.6 and 8.2, the second tip reaches 11.6, and the bar stands at x 14.
    for (qreal x : {4.6, 8.2})
        p.drawPolyline(QPolygonF({QPointF(x, 5.5), QPointF(x + 3.4, 9.5), QPointF(x, 13.5)}));
    p.drawLine(QPointF(14, 5.2), QPointF(14, 13.8));
}

// Every speed in two colourings: waiting to be chosen, and chosen.
void SpeedButtons() {
    const QColor idle(196, 204, 232), chosen(255, 200, 40);
    const struct {
        const char* name;
        int chevrons;  // 0: the stairs, -1: to the end
    } speeds[] = {{"speed_instant", -1},
                  {"speed_fast", 3},
                  {"speed_medium", 2},
                  {"speed_slow", 1},
                  {"speed_steps", 0}};
    // Five speeds times two colourings make ten names, and SmallButton adds three states to each:
    // 30 files such as speed_fast_on_move.
    for (const auto& speed : speeds) {
        for (bool on : {false, true}) {
            const QColor ink = on ? QColor(120, 60, 0) : QColor(60, 66, 110);
            const QString name =
                QLatin1String(speed.name) + (on ? QStringLiteral("_on") : QString());
            // The lambda captures speed and ink by reference. This works because SmallButton calls
            // the icon within its own loop, while both are still alive. Any negative count reaches
            // ToTheEnd.
            SmallButton(name, 19, on ? chosen : idle, true, [&](QPainter& p) {
                if (speed.chevrons > 0)
                    Chevrons(p, speed.chevrons, ink);
                else if (speed.chevrons == 0)
                    Stairs(p, ink);
                else
                    ToTheEnd(p, ink);
            });
        }
    }
    // The pause and continue buttons share green, and step uses blue.
    const QColor green(70, 185, 90), blue(70, 140, 230);
    SmallButton(QStringLiteral("pace_pause"), 19, green, true, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(5.8, 5, 2.8, 9), 0.8, 0.8);
        p.drawRoundedRect(QRectF(10.4, 5, 2.8, 9), 0.8, 0.8);
    });
    SmallButton(QStringLiteral("pace_continue"), 19, green, true, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(7, 5), QPointF(14, 9.5), QPointF(7, 14)}));
    });
    SmallButton(QStringLiteral("pace_step"), 19, blue, true, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(5.5, 5), QPointF(11.5, 9.5), QPointF(5.5, 14)}));
        p.drawRoundedRect(QRectF(12, 5, 2.4, 9), 0.8, 0.8);
    });
}

// The panels for watching a run, each a toggle in the speeds' two colourings:
// the values (a name and its value on three rows) and the grid.
void WatchButtons() {
    // The same idle and chosen colours as the speed buttons, so these toggles match them.
    const QColor idle(196, 204, 232), chosen(255, 200, 40);
    for (bool on : {false, true}) {
        const QColor ink = on ? QColor(120, 60, 0) : QColor(60, 66, 110);
        const QString suffix = on ? QStringLiteral("_on") : QString();
        SmallButton(QStringLiteral("watch_values") + suffix, 19, on ? chosen : idle, true,
                    [&](QPainter& p) {
                        p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap));
                        // Three rows, each a short dash for the name and a longer dash for the
                        // value.
                        for (qreal y : {6.0, 9.5, 13.0}) {
                            p.drawLine(QPointF(5, y), QPointF(7.5, y));
                            p.drawLine(QPointF(10, y), QPointF(14, y));
                        }
                    });
        SmallButton(QStringLiteral("watch_grid") + suffix, 19, on ? chosen : idle, true,
                    [&](QPainter& p) {
                        p.setPen(QPen(ink, 1.2));
                        for (qreal at : {6.5, 9.5, 12.5}) {
                            p.drawLine(QPointF(at, 4.5), QPointF(at, 14.5));
                            p.drawLine(QPointF(4.5, at), QPointF(14.5, at));
                        }
                    });
    }
}

// The Turbo toggle: a lightning bolt, bright when on and grey when off.
void TurboToggle() {
    // Only two images, turbo_on and turbo_off, with no pressed or pointer variants.
    for (bool on : {true, false}) {
        QImage image = Canvas(69, 65);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(1, 1, 67, 63);
        const QColor back(192, 192, 255);
        p.setPen(QPen(on ? QColor(70, 70, 170) : QColor(150, 150, 180), 1.5));
        p.setBrush(on ? Vertical(r, back.lighter(112), back)
                      : Vertical(r, QColor(228, 228, 236), QColor(206, 206, 218)));
        p.drawPath(Rounded(r, 9));
        // Speed lines behind the bolt.
        if (on) {
            p.setPen(QPen(QColor(255, 255, 255, 200), 2.4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(8, 22), QPointF(20, 22));
            p.drawLine(QPointF(5, 32), QPointF(18, 32));
            p.drawLine(QPointF(8, 42), QPointF(20, 42));
        }
        // A seven-point bolt running from the top edge at y 6 down to a tip at (28, 59).
        const QPolygonF bolt({QPointF(40, 6), QPointF(22, 35), QPointF(34, 35), QPointF(28, 59),
                              QPointF(50, 26), QPointF(38, 26), QPointF(46, 6)});
        p.setPen(QPen(on ? QColor(200, 90, 0) : QColor(140, 140, 150), 1.6, Qt::SolidLine,
                      Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(on ? Vertical(bolt.boundingRect(), QColor(255, 240, 80), QColor(255, 150, 20))
                      : QBrush(QColor(190, 190, 198)));
        p.drawPolygon(bolt);
        // A tick in the corner says that the setting is on.
        if (on) {
            p.setPen(QPen(QColor(40, 120, 50), 1.2));
            p.setBrush(QColor(60, 175, 75));
            p.drawEllipse(QRectF(48, 44, 16, 16));
            p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({QPointF(51.5, 52), QPointF(55, 55.5), QPointF(60.5, 48.5)}));
        }
        p.end();
        Save(image, on ? QStringLiteral("turbo_on") : QStringLiteral("turbo_off"));
    }
}

// --- the library panel -------------------------------------------------------------

void Library() {
    QImage image = Canvas(145, 360);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The panel starts 30 pixels down and the strip above it stays transparent.
    const QRectF r(0.5, 30.5, 144, 329);
    p.setPen(QPen(QColor(70, 84, 150), 1));
    p.setBrush(Vertical(r, QColor(244, 246, 255), QColor(214, 220, 246)));
    p.drawRoundedRect(r, 8, 8);
    p.setPen(QPen(QColor(70, 84, 150), 1));
    p.setBrush(Qt::black);
    // An opaque black rectangle, 101 by 301, inset inside the panel with a 1-pixel border.
    p.drawRect(QRectF(10.5, 44.5, 101, 301));
    p.end();
    Save(image, QStringLiteral("library"));

    // Each tab's rectangle is 8 pixels taller than its canvas, so its bottom corners and bottom
    // border fall outside. The tab looks open at the bottom and rounded only at the top. Every tab
    // is 58 wide.
    auto tab = [](const QString& name, int height, const QColor& colour, bool wide) {
        QImage t = Canvas(58, height);
        QPainter q(&t);
        q.setRenderHint(QPainter::Antialiasing);
        const QRectF r(1, 1, 56, height + 8);
        q.setPen(QPen(colour.darker(150), 1.2));
        q.setBrush(Vertical(r, colour.lighter(130), colour));
        q.drawRoundedRect(r, 8, 8);
        // A little framed picture: a sun over green hills.
        const QRectF frame = wide ? QRectF(12, 7, 34, 21) : QRectF(17, 6, 24, 23);
        q.setPen(QPen(Qt::white, 2));
        q.setBrush(QColor(140, 200, 255));
        q.drawRect(frame);
        q.setPen(Qt::NoPen);
        q.setBrush(QColor(255, 220, 40));
        q.drawEllipse(frame.topLeft() + QPointF(7, 7), 3.5, 3.5);
        QPainterPath hill;
        hill.moveTo(frame.bottomLeft());
        // A quadratic curve from the frame's bottom left corner, pulled towards a point just left
        // of and above its centre, to the bottom right corner, closed along the bottom edge as a
        // green mound.
        hill.quadTo(frame.center() + QPointF(-4, -2), frame.bottomRight());
        hill.closeSubpath();
        q.setBrush(QColor(60, 170, 70));
        q.drawPath(hill);
        if (!wide) Star(q, frame.center() + QPointF(5, -2), 4, 1.8, QColor(255, 120, 40));
        q.end();
        Save(t, name);
    };
    tab(QStringLiteral("tab_pictures"), 34, QColor(255, 170, 60), false);
    tab(QStringLiteral("tab_backgrounds"), 33, QColor(90, 160, 240), true);

    // The tasks' tab fits the 29 pixels left at the right: a sheet with a star.
    {
        const QColor colour(120, 200, 90);
        QImage t = Canvas(28, 33);
        QPainter q(&t);
        q.setRenderHint(QPainter::Antialiasing);
        // The same open-bottom approach: the rectangle reaches y 42 on a canvas 33 tall.
        const QRectF r(1, 1, 26, 41);
        q.setPen(QPen(colour.darker(150), 1.2));
        q.setBrush(Vertical(r, colour.lighter(130), colour));
        q.drawRoundedRect(r, 7, 7);
        const QRectF sheet(7, 6, 14, 20);
        q.setPen(QPen(QColor(90, 110, 90), 1));
        q.setBrush(Qt::white);
        q.drawRect(sheet);
        q.setPen(QPen(QColor(150, 160, 180), 1));
        for (qreal y : {10.5, 13.5}) q.drawLine(QPointF(9.5, y), QPointF(18.5, y));
        Star(q, QPointF(14, 20), 5, 2.2, QColor(255, 190, 30));
        q.end();
        Save(t, QStringLiteral("tab_tasks"));
    }

    // A 139 by 11 strip in the banner band's blue with a pill from x from + 2, 54 wide by default.
    // The from values 0, 58 and 116 follow the 58-pixel tab widths. The tasks pill, 19 wide from
    // 118, ends at 137, inside the strip.
    auto marker = [](const QString& name, int from, const QColor& colour, int width = 54) {
        QImage m = Canvas(139, 11);
        QPainter q(&m);
        q.setRenderHint(QPainter::Antialiasing);
        q.fillRect(QRectF(0, 0, 139, 11), QColor(62, 86, 170));
        q.setPen(Qt::NoPen);
        q.setBrush(colour);
        q.drawRoundedRect(QRectF(from + 2, 2, width, 7), 3.5, 3.5);
        q.end();
        Save(m, name);
    };
    marker(QStringLiteral("marker_pictures"), 0, QColor(255, 190, 70));
    marker(QStringLiteral("marker_backgrounds"), 58, QColor(130, 190, 255));
    marker(QStringLiteral("marker_tasks"), 116, QColor(150, 220, 110), 19);
}

// The window's icon: the mascot on a round badge.
void WindowIcon() {
    QImage image = Canvas(64, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(24, 20), 44);
    g.setColorAt(0, QColor(255, 220, 120));
    g.setColorAt(1, QColor(255, 150, 60));
    p.setPen(QPen(QColor(46, 70, 160), 3));
    p.setBrush(g);
    p.drawEllipse(QRectF(2, 2, 60, 60));
    // Size 44 scales the turtle by 1.1, so its tail and head reach about 26 left and 30 right of x
    // 29, which puts the body near the badge's middle.
    Turtle(p, QPointF(29, 32), 44);
    p.end();
    Save(image, QStringLiteral("icon"));
}

// Writes ASSETS/ui.qrc, listing every picture Save recorded, so it has to run after all drawing.
void WriteResourceList() {
    QFile file(g_folder + QStringLiteral("/ui.qrc"));
    // If the file cannot be opened, the program ends with status 1 and prints no message.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::exit(1);
    QTextStream out(&file);
    out << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<!-- Written by tools/ui_art.cpp. -->\n"
           "<qresource prefix=\"/ui\">\n";
    // Sorted so that the list comes out in name order whatever order the pictures were drawn in.
    g_written.sort();
    for (const QString& name : g_written)
        out << "    <file alias=\"" << name << "\">ui/" << name << "</file>\n";
    out << "</qresource>\n</RCC>\n";
}

}  // namespace

int main(int argc, char** argv) {
    // Created before any drawing, because fonts, text paths and font metrics need a
    // QGuiApplication.
    QGuiApplication app(argc, argv);
    // A wrong argument count exits with status 3, distinct from the 1 used for write failures.
    if (argc != 2) {
        std::fprintf(stderr, "usage: tool_ui_art ASSETS_FOLDER\n");
        return 3;
    }
    g_folder = QString::fromLocal8Bit(argv[1]);
    // The result of mkpath is not checked. If the folder cannot be made, the first Save fails and
    // exits with status 1.
    QDir().mkpath(g_folder + QStringLiteral("/ui"));
    // Each drawing function stands alone and only adds to g_written, so WriteResourceList must
    // stay last.
    WindowBackground();
    Banner();
    Corner();
    Palette();
    EditButtons();
    RunButtonFaces();
    SmallButtons();
    SpeedButtons();
    WatchButtons();
    TurboToggle();
    Library();
    WindowIcon();
    WriteResourceList();
    // The count of recorded files, including every state variant.
    std::printf("%lld pictures written\n", static_cast<long long>(g_written.size()));
    return 0;
}
