// content_art: draws the pictures, backgrounds and sounds that ship with the
// workbench into assets/content/{Картинки,Фоны,Звуки}.
//
//   tool_content_art [CONTENT_FOLDER]     (default: assets/content)
//
// Sprites are drawn on pure black, because black is the colour the game screen
// leaves out when it lays a picture over the screen. Their outlines are
// coloured, never dark: a near-black outline would vanish on the black screen.
// Everything is drawn from fixed numbers and a fixed random seed, so running
// the tool again gives the same files.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// ---------------------------------------------------------------- drawing aids

QImage Canvas(int w, int h, QColor fill = Qt::black) {
    // RGB32 has no alpha, so every picture starts fully opaque; the black default is the colour
    // the file's notes say the game screen leaves out.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// A painter with antialiasing and round joins, the style of all the artwork.
struct Brush {
    // Public, so the drawing functions also call save, translate, rotate, clip and opacity
    // directly; these stay in force for every later call through this Brush until restored.
    QPainter p;
    // Paints straight into image, which must outlive the Brush; the painter ends when the Brush is
    // destroyed.
    explicit Brush(QImage& image) : p(&image) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    // A width of zero or less draws no outline, which callers use for flat spots such as cheeks
    // and highlights; otherwise the pen is centred on the path edge, so half of it lies over the
    // fill.
    void Shape(const QPainterPath& path, QColor fill, QColor line, double width = 2) {
        p.setPen(width > 0 ? QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                           : QPen(Qt::NoPen));
        p.setBrush(fill);
        p.drawPath(path);
    }
    // The same for gradient fills, such as those Shine makes.
    void Shape(const QPainterPath& path, const QBrush& fill, QColor line, double width = 2) {
        p.setPen(width > 0 ? QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                           : QPen(Qt::NoPen));
        p.setBrush(fill);
        p.drawPath(path);
    }
    // rx and ry are radii about the centre c, not the size of a box.
    void Ellipse(QPointF c, double rx, double ry, QColor fill, QColor line, double width = 2) {
        QPainterPath path;
        path.addEllipse(c, rx, ry);
        Shape(path, fill, line, width);
    }
    // Sets only the pen; the brush left by an earlier Shape stays, but a line does not use it.
    void Line(QPointF a, QPointF b, QColor colour, double width) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(a, b);
    }
    // Clears the brush so an open path such as a tail or a mouth is drawn as a line and not filled
    // shut.
    void Stroke(const QPainterPath& path, QColor colour, double width) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    // An eye: white, a coloured pupil and a light spot, so it reads on black.
    void Eye(QPointF c, double r, QColor pupil) {
        // For r = 4: white 4 by 4.4, pupil 2.4 by 2.8 shifted 0.6 right and down, and a light spot
        // of radius 1 up and to the left, drawn last so it sits on the pupil.
        Ellipse(c, r, r * 1.1, QColor(255, 255, 255), QColor(190, 200, 230), 1);
        Ellipse(c + QPointF(r * 0.15, r * 0.15), r * 0.6, r * 0.7, pupil, pupil, 0);
        Ellipse(c + QPointF(-r * 0.1, -r * 0.2), r * 0.25, r * 0.25, Qt::white, Qt::white, 0);
    }
};

// closeSubpath joins the last point to the first so the outline runs all the way round.
QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// The outline around several shapes (a plain path with several parts would
// leave the overlaps empty and draw the inner edges).
QPainterPath Union(const std::vector<QPainterPath>& parts) {
    QPainterPath all;
    // Starts from an empty path and merges each part in turn; an empty list gives an empty path.
    for (const QPainterPath& part : parts) all = all.united(part);
    return all;
}

QPainterPath EllipsePath(QPointF c, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

QPainterPath RoundedRect(QRectF r, double radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// Makes 2 × points corners that alternate between the outer and inner radius, 180/points degrees
// apart, clockwise from straight up; turn rotates the whole star in degrees. For points = 5 the
// corners lie at 0, 36, ..., 324 degrees, with tips on the even ones.
QPainterPath StarPath(QPointF c, double outer, double inner, int points, double turn = 0) {
    QPolygonF polygon;
    for (int k = 0; k < points * 2; ++k) {
        const double r = k % 2 ? inner : outer;
        const double a = qDegreesToRadians(turn + k * 180.0 / points);
        // sin for x and minus cos for y put angle 0 above the centre, since y grows downwards on
        // the image.
        polygon << c + QPointF(std::sin(a) * r, -std::cos(a) * r);
    }
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

// With size 54, s is 27: the bottom point lies 25.65 below c, and the dip where the two curves
// meet lies 12.15 above it.
QPainterPath HeartPath(QPointF c, double size) {
    // Two lobes and a point, drawn as curves around the centre c.
    const double s = size / 2;
    QPainterPath path(c + QPointF(0, s * 0.95));
    path.cubicTo(c + QPointF(-s * 1.3, s * 0.1), c + QPointF(-s * 1.1, -s * 1.05),
                 c + QPointF(0, -s * 0.45));
    path.cubicTo(c + QPointF(s * 1.1, -s * 1.05), c + QPointF(s * 1.3, s * 0.1),
                 c + QPointF(0, s * 0.95));
    return path;
}

// ---------------------------------------------------------------- pictures

// A fill lit from one point: `inner` there, `outer` at distance r.
QBrush Shine(QPointF c, double r, QColor inner, QColor outer) {
    // Outside radius r the gradient keeps the outer colour, so a shape larger than r ends in flat
    // outer colour.
    QRadialGradient fill(c, r);
    fill.setColorAt(0, inner);
    fill.setColorAt(1, outer);
    return fill;
}

// Layers go back to front: tail, body and paws, ears, head, then the face, so later shapes hide
// the joins of earlier ones.
QImage Cat() {
    QImage image = Canvas(72, 76);
    Brush b(image);
    const QColor fur(255, 155, 45), edge(235, 105, 25), stripe(225, 110, 25);
    QPainterPath tail(QPointF(50, 64));
    tail.cubicTo(QPointF(70, 64), QPointF(70, 42), QPointF(62, 36));
    // The tail is stroked twice, 9 wide in the edge colour and then 5 wide in fur, which leaves a
    // 2-pixel outline along each side of an open curve.
    b.Stroke(tail, edge, 9);
    b.Stroke(tail, fur, 5);
    b.Ellipse({36, 58}, 19, 14, fur, edge);
    b.Ellipse({36, 62}, 9, 8, QColor(255, 225, 180), QColor(255, 225, 180), 0);
    b.Ellipse({28, 71}, 6, 4, QColor(255, 235, 205), edge, 1.5);
    b.Ellipse({44, 71}, 6, 4, QColor(255, 235, 205), edge, 1.5);
    // side is -1 and then 1, mirroring each ear, eye and whisker pair about x = 36, the middle of
    // the face.
    for (double side : {-1.0, 1.0}) {
        b.Shape(Polygon({{36 + side * 20, 24}, {36 + side * 19, 1}, {36 + side * 5, 13}}), fur,
                edge);
        b.Shape(Polygon({{36 + side * 17, 20}, {36 + side * 17, 6}, {36 + side * 9, 13}}),
                QColor(255, 150, 190), QColor(255, 150, 190), 0);
    }
    b.Ellipse({36, 30}, 21, 19, fur, edge);
    for (double x : {30.0, 36.0, 42.0}) b.Line({x, 13}, {x, 18}, stripe, 2.5);
    for (double side : {-1.0, 1.0}) {
        const QPointF eye(36 + side * 8, 28);
        b.Ellipse(eye, 5.2, 6, QColor(150, 235, 90), QColor(90, 190, 60), 1);
        b.Ellipse(eye + QPointF(0, 0.5), 1.8, 4.6, QColor(40, 50, 120), QColor(40, 50, 120), 0);
        b.Ellipse(eye + QPointF(-1.6, -2), 1.3, 1.3, Qt::white, Qt::white, 0);
        b.Line({36 + side * 12, 37}, {36 + side * 27, 34}, QColor(255, 245, 225), 1.2);
        b.Line({36 + side * 12, 40}, {36 + side * 27, 42}, QColor(255, 245, 225), 1.2);
        b.Ellipse({36 + side * 13, 36}, 3.5, 2.2, QColor(255, 130, 130), QColor(255, 130, 130), 0);
    }
    b.Shape(Polygon({{32.5, 34}, {39.5, 34}, {36, 38}}), QColor(255, 110, 160),
            QColor(255, 110, 160), 1);
    QPainterPath mouth(QPointF(31, 40));
    mouth.quadTo(QPointF(33.5, 43), QPointF(36, 39.5));
    mouth.quadTo(QPointF(38.5, 43), QPointF(41, 40));
    b.Stroke(mouth, QColor(190, 70, 30), 1.5);
    return image;
}

QImage Dog() {
    QImage image = Canvas(76, 70);
    Brush b(image);
    const QColor fur(230, 175, 110), edge(200, 130, 70), ear(175, 105, 55), earEdge(215, 140, 80);
    for (double side : {-1.0, 1.0}) {
        // save and restore wrap each translate and rotate, so the ear is drawn about its own
        // origin and later shapes use plain image coordinates again.
        b.p.save();
        b.p.translate(38 + side * 22, 30);
        b.p.rotate(side * -18);
        b.Ellipse({0, 6}, 9, 19, ear, earEdge);
        b.p.restore();
    }
    QPainterPath collar;  // behind the head, so only its ends and the tag show
    collar.addRoundedRect(QRectF(19, 50, 38, 9), 4, 4);
    b.Shape(collar, QColor(235, 50, 60), QColor(255, 110, 110), 1.5);
    b.Ellipse({38, 63}, 4.5, 4.5, QColor(255, 215, 40), QColor(255, 170, 30), 1.5);
    b.Ellipse({38, 32}, 21, 21, fur, edge);
    b.Ellipse({30, 26}, 8, 8, QColor(190, 120, 65), QColor(190, 120, 65), 0);  // patch
    b.Ellipse({38, 44}, 13, 10, QColor(255, 240, 220), QColor(240, 210, 180), 1);
    b.Ellipse({38, 51}, 4, 4.5, QColor(255, 110, 140), QColor(255, 150, 170), 1);  // tongue
    b.Eye({30, 27}, 4, QColor(70, 45, 120));
    b.Eye({46, 27}, 4, QColor(70, 45, 120));
    b.Ellipse({38, 38.5}, 5.5, 4, QColor(120, 70, 60), QColor(150, 90, 70), 1);
    b.Ellipse({36.5, 37.5}, 1.5, 1, QColor(220, 190, 180), QColor(220, 190, 180), 0);
    QPainterPath mouth(QPointF(31, 46));
    mouth.quadTo(QPointF(34.5, 50), QPointF(38, 46));
    mouth.quadTo(QPointF(41.5, 50), QPointF(45, 46));
    b.Stroke(mouth, QColor(170, 95, 60), 1.5);
    b.Line({38, 42.5}, {38, 46}, QColor(170, 95, 60), 1.5);
    return image;
}

// Six 60-degree slices from the centre, the first starting at 90 degrees; Qt measures arc angles
// counter-clockwise from three o'clock, so the slices go round from the top.
QImage Ball() {
    QImage image = Canvas(56, 56);
    Brush b(image);
    const QPointF c(28, 28);
    const double r = 25;
    const QColor colours[] = {{240, 60, 60},  {255, 255, 255}, {60, 130, 255},
                              {255, 215, 40}, {255, 255, 255}, {60, 200, 90}};
    for (int k = 0; k < 6; ++k) {
        QPainterPath slice(c);
        slice.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 90 + k * 60, 60);
        // Closing back to the centre makes each slice a wedge rather than a segment.
        slice.closeSubpath();
        b.Shape(slice, colours[k], colours[k], 0);
    }
    QPainterPath rim;
    rim.addEllipse(c, r, r);
    b.Stroke(rim, QColor(200, 210, 255), 2);
    b.Ellipse(c, 4, 4, QColor(255, 255, 255), QColor(210, 210, 230), 1);
    // The opacity stays at 0.45 until the painter ends, and only the highlight is drawn after it.
    b.p.setOpacity(0.45);
    b.Ellipse({19, 17}, 7, 4.5, Qt::white, Qt::white, 0);
    return image;
}

QImage Star() {
    QImage image = Canvas(68, 66);
    Brush b(image);
    const QBrush fill = Shine(QPointF(34, 34), 32, QColor(255, 250, 150), QColor(255, 200, 30));
    // The gradient centre sits 2 above the star's centre, so the lightest part is up near the
    // face.
    b.Shape(StarPath({34, 36}, 31, 14, 5), fill, QColor(255, 140, 20), 3);
    b.Ellipse({29, 34}, 2.5, 3.5, QColor(60, 60, 150), QColor(60, 60, 150), 0);
    b.Ellipse({39, 34}, 2.5, 3.5, QColor(60, 60, 150), QColor(60, 60, 150), 0);
    b.Ellipse({28.2, 32.8}, 0.9, 0.9, Qt::white, Qt::white, 0);
    b.Ellipse({38.2, 32.8}, 0.9, 0.9, Qt::white, Qt::white, 0);
    b.Ellipse({25, 40}, 2.6, 1.8, QColor(255, 140, 120), QColor(255, 140, 120), 0);
    b.Ellipse({43, 40}, 2.6, 1.8, QColor(255, 140, 120), QColor(255, 140, 120), 0);
    QPainterPath smile(QPointF(30, 41));
    smile.quadTo(QPointF(34, 45), QPointF(38, 41));
    b.Stroke(smile, QColor(210, 90, 20), 1.8);
    return image;
}

QImage Car() {
    QImage image = Canvas(96, 58);
    Brush b(image);
    const QColor paint(235, 50, 50), edge(255, 120, 110);
    // The cabin is drawn before the body, so the body's top edge covers the cabin's lower edge.
    QPainterPath cabin;
    cabin.moveTo(22, 26);
    cabin.lineTo(32, 8);
    cabin.quadTo(33, 6, 36, 6);
    cabin.lineTo(60, 6);
    cabin.quadTo(63, 6, 65, 8);
    cabin.lineTo(78, 26);
    cabin.closeSubpath();
    b.Shape(cabin, paint, edge);
    QPainterPath body;
    body.addRoundedRect(QRectF(4, 24, 88, 20), 8, 8);
    b.Shape(body, paint, edge);
    b.Shape(Polygon({{28, 25}, {35, 11}, {47, 11}, {47, 25}}), QColor(160, 220, 255),
            QColor(110, 180, 255), 1.5);
    b.Shape(Polygon({{51, 25}, {51, 11}, {61, 11}, {71, 25}}), QColor(160, 220, 255),
            QColor(110, 180, 255), 1.5);
    b.Line({49, 28}, {49, 41}, QColor(255, 140, 130), 1.5);
    b.Line({54, 31}, {59, 31}, QColor(255, 220, 220), 2);
    b.Ellipse({89, 31}, 3, 3.5, QColor(255, 250, 140), QColor(255, 210, 60), 1);
    b.Ellipse({7, 31}, 2.2, 3, QColor(255, 170, 60), QColor(255, 140, 40), 1);
    QPainterPath bumper;
    bumper.addRoundedRect(QRectF(2, 39, 92, 5), 2.5, 2.5);
    b.Shape(bumper, QColor(200, 205, 215), QColor(230, 235, 245), 1);
    for (double x : {24.0, 72.0}) {
        b.Ellipse({x, 45}, 11, 11, QColor(95, 95, 110), QColor(160, 165, 180), 2);
        b.Ellipse({x, 45}, 5, 5, QColor(220, 225, 235), QColor(240, 240, 250), 1);
    }
    return image;
}

QImage Fish() {
    QImage image = Canvas(84, 60);
    Brush b(image);
    const QColor body(255, 140, 30), edge(255, 185, 80), fin(255, 100, 40);
    // The tail and fins go first, so the body covers their roots.
    b.Shape(Polygon({{56, 30}, {80, 10}, {74, 30}, {80, 50}}), fin, edge);
    QPainterPath top(QPointF(22, 14));
    top.quadTo(QPointF(38, -2), QPointF(52, 16));
    b.Shape(top, fin, edge);
    b.Shape(Polygon({{36, 44}, {46, 56}, {50, 42}}), fin, edge);
    QPainterPath outline;
    outline.addEllipse(QPointF(34, 30), 27, 18);
    b.Shape(outline, body, edge);
    b.p.save();
    // Inside save and restore, the clip keeps the white bands within the body; the outline is
    // stroked again afterwards because the bands painted over its inner half.
    b.p.setClipPath(outline);
    for (double x : {24.0, 42.0}) {
        QPainterPath band;
        band.addEllipse(QPointF(x, 30), 4.5, 20);
        b.Shape(band, QColor(255, 255, 255), QColor(120, 170, 255), 2);
    }
    b.p.restore();
    b.Stroke(outline, edge, 2);
    b.Eye({15, 26}, 4.5, QColor(40, 60, 140));
    QPainterPath smile(QPointF(8, 36));
    smile.quadTo(QPointF(12, 38), QPointF(15, 35));
    b.Stroke(smile, QColor(200, 60, 20), 1.6);
    // Two bubbles filled black, the left-out colour, so they show only as rings.
    b.Ellipse({6, 10}, 3, 3, QColor(0, 0, 0), QColor(150, 210, 255), 1.2);
    b.Ellipse({3, 3}, 2, 2, QColor(0, 0, 0), QColor(150, 210, 255), 1);
    return image;
}

QImage Apple() {
    QImage image = Canvas(64, 66);
    Brush b(image);
    QPainterPath apple(QPointF(32, 20));
    apple.cubicTo(QPointF(46, 10), QPointF(62, 20), QPointF(58, 40));
    apple.cubicTo(QPointF(55, 56), QPointF(44, 66), QPointF(32, 60));
    apple.cubicTo(QPointF(20, 66), QPointF(9, 56), QPointF(6, 40));
    // Four curves run from the dip at (32, 20) round the right side, the bottom and the left side
    // back to the dip.
    apple.cubicTo(QPointF(2, 20), QPointF(18, 10), QPointF(32, 20));
    const QBrush fill = Shine(QPointF(24, 32), 34, QColor(255, 100, 90), QColor(215, 25, 40));
    b.Shape(apple, fill, QColor(255, 110, 110), 2);
    QPainterPath stem(QPointF(32, 21));
    stem.quadTo(QPointF(32, 10), QPointF(36, 5));
    b.Stroke(stem, QColor(170, 105, 50), 4);
    b.p.save();
    b.p.translate(44, 10);
    b.p.rotate(-25);
    b.Ellipse({0, 0}, 9, 4.5, QColor(90, 200, 70), QColor(150, 235, 110), 1.5);
    b.Line({-7, 0}, {7, 0}, QColor(150, 235, 110), 1);
    b.p.restore();
    // The opacity of 0.6 applies only to the highlight, the last shape drawn.
    b.p.setOpacity(0.6);
    b.Ellipse({19, 32}, 4, 7, Qt::white, Qt::white, 0);
    return image;
}

QImage Rocket() {
    QImage image = Canvas(52, 92);
    Brush b(image);
    const QColor red(240, 60, 60), redEdge(255, 130, 120);
    QPainterPath flame(QPointF(16, 70));
    flame.quadTo(QPointF(18, 84), QPointF(26, 91));
    flame.quadTo(QPointF(34, 84), QPointF(36, 70));
    flame.closeSubpath();
    // The flame is drawn before the body, which then covers its top edge at y = 70.
    b.Shape(flame, QColor(255, 150, 30), QColor(255, 200, 60), 1.5);
    QPainterPath inner(QPointF(20, 70));
    inner.quadTo(QPointF(22, 80), QPointF(26, 84));
    inner.quadTo(QPointF(30, 80), QPointF(32, 70));
    inner.closeSubpath();
    b.Shape(inner, QColor(255, 240, 120), QColor(255, 240, 120), 0);
    for (double side : {-1.0, 1.0})
        b.Shape(Polygon({{26 + side * 11, 46},
                         {26 + side * 23, 66},
                         {26 + side * 23, 74},
                         {26 + side * 11, 66}}),
                red, redEdge);
    QPainterPath body(QPointF(26, 2));
    body.cubicTo(QPointF(40, 14), QPointF(40, 40), QPointF(37, 70));
    body.lineTo(15, 70);
    body.cubicTo(QPointF(12, 40), QPointF(12, 14), QPointF(26, 2));
    // A horizontal gradient across the body's width, from 13 to 39 and brightest at 40 percent,
    // gives the body a rounded metal look.
    QLinearGradient metal(QPointF(13, 0), QPointF(39, 0));
    metal.setColorAt(0, QColor(205, 210, 230));
    metal.setColorAt(0.4, QColor(255, 255, 255));
    metal.setColorAt(1, QColor(180, 185, 210));
    b.Shape(body, QBrush(metal), QColor(170, 180, 230), 2);
    b.p.save();
    // Clipped to the body, a plain rectangle over the top 17 pixels paints the nose red along the
    // body's curve; the outline is stroked again because the red covered its inner half.
    b.p.setClipPath(body);
    QPainterPath nose;
    nose.addRect(QRectF(0, 0, 52, 17));
    b.Shape(nose, red, red, 0);
    b.p.restore();
    b.Stroke(body, QColor(170, 180, 230), 2);
    b.Ellipse({26, 34}, 7.5, 7.5, QColor(120, 200, 255), QColor(90, 140, 240), 3);
    b.Ellipse({24, 32}, 2.2, 2.2, Qt::white, Qt::white, 0);
    b.Line({26, 66}, {26, 52}, red, 3);
    return image;
}

QImage Tree() {
    QImage image = Canvas(76, 92);
    Brush b(image);
    QPainterPath trunk(QPointF(31, 90));
    trunk.lineTo(33, 50);
    trunk.lineTo(43, 50);
    trunk.lineTo(45, 90);
    trunk.closeSubpath();
    b.Shape(trunk, QColor(165, 105, 55), QColor(205, 140, 80), 2);
    const QColor leaf(70, 185, 70), edge(140, 225, 100);
    std::vector<QPainterPath> parts;
    // Six overlapping circles merged by Union into one crown with one outline and no inner edges.
    for (auto [x, y, r] : std::vector<std::tuple<double, double, double>>{
             {38, 22, 19}, {21, 36, 16}, {55, 36, 16}, {29, 50, 15}, {47, 50, 15}, {38, 38, 18}})
        parts.push_back(EllipsePath({x, y}, r, r));
    b.Shape(Union(parts), leaf, edge, 2.5);
    // The opacity goes back to 1 before the apples so they are drawn solid.
    b.p.setOpacity(0.5);
    b.Ellipse({32, 18}, 8, 5, QColor(160, 235, 120), QColor(160, 235, 120), 0);
    b.p.setOpacity(1);
    for (auto [x, y] : std::vector<std::pair<double, double>>{
             {26, 30}, {48, 26}, {56, 44}, {36, 46}, {22, 48}, {44, 38}})
        b.Ellipse({x, y}, 3.6, 3.6, QColor(240, 50, 50), QColor(255, 140, 130), 1);
    return image;
}

QImage Flower() {
    QImage image = Canvas(64, 92);
    Brush b(image);
    const QColor stem(70, 190, 70), stemEdge(140, 230, 110);
    QPainterPath stalk(QPointF(32, 40));
    stalk.quadTo(QPointF(36, 64), QPointF(31, 90));
    b.Stroke(stalk, stem, 4);
    for (double side : {-1.0, 1.0}) {
        b.p.save();
        b.p.translate(32 + side * 10, 68 - side * 4);
        b.p.rotate(side * -35);
        b.Ellipse({0, 0}, 10, 4.5, stem, stemEdge, 1.5);
        b.p.restore();
    }
    const QPointF c(32, 28);
    // Each petal is drawn 14 above the centre and turned by k × 60 degrees about c, which gives
    // six petals evenly spaced round the flower.
    for (int k = 0; k < 6; ++k) {
        b.p.save();
        b.p.translate(c);
        b.p.rotate(k * 60);
        b.Ellipse({0, -14}, 8, 12, QColor(255, 115, 185), QColor(255, 175, 220), 1.8);
        b.p.restore();
    }
    b.Ellipse(c, 9, 9, QColor(255, 215, 40), QColor(255, 160, 30), 2);
    b.Ellipse(c + QPointF(-3, 1), 1.5, 2, QColor(120, 60, 30), QColor(120, 60, 30), 0);
    b.Ellipse(c + QPointF(3, 1), 1.5, 2, QColor(120, 60, 30), QColor(120, 60, 30), 0);
    QPainterPath smile(c + QPointF(-3, 4));
    smile.quadTo(c + QPointF(0, 6.5), c + QPointF(3, 4));
    b.Stroke(smile, QColor(200, 90, 20), 1.3);
    return image;
}

QImage Bird() {
    QImage image = Canvas(76, 66);
    Brush b(image);
    const QColor blue(70, 150, 255), edge(150, 200, 255), dark(40, 110, 230);
    b.Shape(Polygon({{18, 38}, {2, 28}, {4, 38}, {1, 48}}), dark, edge);
    b.Line({32, 54}, {30, 63}, QColor(255, 160, 40), 2.5);
    b.Line({42, 54}, {42, 63}, QColor(255, 160, 40), 2.5);
    b.Line({27, 63}, {33, 63}, QColor(255, 160, 40), 2.5);
    b.Line({39, 63}, {45, 63}, QColor(255, 160, 40), 2.5);
    // Three crest feathers fanned at -25, 0 and 25 degrees about (40, 16), each 14 long from that
    // point.
    for (double a : {-25.0, 0.0, 25.0}) {
        b.p.save();
        b.p.translate(40, 16);
        b.p.rotate(a);
        b.Ellipse({0, -7}, 2.5, 7, dark, edge, 1);
        b.p.restore();
    }
    b.Ellipse({38, 36}, 22, 20, blue, edge, 2);
    b.Ellipse({44, 44}, 13, 10, QColor(185, 225, 255), QColor(185, 225, 255), 0);
    b.p.save();
    b.p.translate(30, 40);
    b.p.rotate(-20);
    b.Ellipse({0, 0}, 12, 7, dark, edge, 1.5);
    b.p.restore();
    b.Shape(Polygon({{56, 28}, {72, 33}, {56, 38}}), QColor(255, 165, 40), QColor(255, 210, 90),
            1.5);
    b.Eye({49, 28}, 4.5, QColor(40, 40, 120));
    b.Ellipse({55, 38}, 2.6, 1.8, QColor(255, 140, 170), QColor(255, 140, 170), 0);
    return image;
}

QImage Heart() {
    QImage image = Canvas(64, 58);
    Brush b(image);
    const QBrush fill = Shine(QPointF(24, 20), 40, QColor(255, 110, 130), QColor(220, 20, 60));
    b.Shape(HeartPath({32, 30}, 54), fill, QColor(255, 140, 170), 2.5);
    b.p.setOpacity(0.65);
    b.p.save();
    b.p.translate(19, 18);
    b.p.rotate(-35);
    b.Ellipse({0, 0}, 6, 3.5, Qt::white, Qt::white, 0);
    b.p.restore();
    return image;
}

QImage Coin() {
    QImage image = Canvas(48, 48);
    Brush b(image);
    const QBrush fill = Shine(QPointF(18, 16), 30, QColor(255, 245, 150), QColor(245, 180, 20));
    QPainterPath disc;
    disc.addEllipse(QPointF(24, 24), 21, 21);
    b.Shape(disc, fill, QColor(255, 150, 20), 2.5);
    QPainterPath ring;
    ring.addEllipse(QPointF(24, 24), 15, 15);
    b.Stroke(ring, QColor(235, 160, 20), 1.5);
    b.Shape(StarPath({24, 25}, 10, 4.3, 5), QColor(255, 250, 200), QColor(240, 170, 30), 1.2);
    return image;
}

QImage Butterfly() {
    QImage image = Canvas(76, 64);
    Brush b(image);
    for (double side : {-1.0, 1.0}) {
        b.p.save();
        b.p.translate(38, 30);
        // scale(side, 1) mirrors the x axis when side is -1, so the same coordinates draw the left
        // wings, spots and feeler as well as the right ones.
        b.p.scale(side, 1);
        b.Ellipse({15, -11}, 15, 13, QColor(170, 90, 255), QColor(215, 170, 255), 2);
        b.Ellipse({12, 14}, 11, 10, QColor(255, 110, 200), QColor(255, 170, 225), 2);
        b.Ellipse({17, -12}, 5.5, 5, QColor(255, 220, 60), QColor(255, 240, 150), 1);
        b.Ellipse({13, 15}, 3.5, 3.5, QColor(120, 220, 255), QColor(180, 240, 255), 1);
        QPainterPath feeler(QPointF(1.5, -18));
        feeler.quadTo(QPointF(3, -26), QPointF(9, -28));
        b.Stroke(feeler, QColor(255, 200, 120), 1.5);
        b.Ellipse({9.5, -28}, 1.8, 1.8, QColor(255, 200, 120), QColor(255, 200, 120), 0);
        b.p.restore();
    }
    QPainterPath body;
    // The body goes on last, so it covers where the wings meet at x = 38.
    body.addRoundedRect(QRectF(35, 12, 6, 38), 3, 3);
    b.Shape(body, QColor(255, 170, 80), QColor(255, 210, 140), 1.5);
    return image;
}

// ---------------------------------------------------------------- backgrounds

// A vertical gradient over the whole image: `top` at y0, `bottom` at y1.
void Sky(Brush& b, double y0, double y1, QColor top, QColor bottom) {
    QLinearGradient sky(0, y0, 0, y1);
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    // QGradient pads by default, so rows above y0 take top and rows below y1 take bottom; the fill
    // covers the whole image whatever its size.
    b.p.fillRect(QRect(0, 0, b.p.device()->width(), b.p.device()->height()), sky);
}

// A soft round light: `colour` (with its alpha) at c, fading out at radius r.
void Glow(Brush& b, QPointF c, double r, QColor colour) {
    QRadialGradient glow(c, r);
    glow.setColorAt(0, colour);
    // The same colour with alpha 0 at the rim makes the light fade out instead of ending in a
    // ring; beyond r the padded transparent colour leaves the image as it was.
    colour.setAlpha(0);
    glow.setColorAt(1, colour);
    b.p.fillRect(QRect(0, 0, b.p.device()->width(), b.p.device()->height()), glow);
}

// The generator is passed in and advanced by each star, so a picture stays the same only while the
// number and order of draws from it stay the same.
void Stars(QPainter& p, int w, int h, int count, QRandomGenerator& random) {
    p.setPen(Qt::NoPen);
    for (int k = 0; k < count; ++k) {
        // bounded(n) gives 0 to n - 1, so stars fall within w by h; light runs from 120 to 255,
        // blue is raised by 30 but capped at 255, and about one star in ten gets radius 1.6.
        const QPointF at(random.bounded(w), random.bounded(h));
        const int light = 120 + random.bounded(136);
        const double r = random.bounded(10) == 0 ? 1.6 : 0.8;
        p.setBrush(QColor(light, light, qMin(255, light + 30)));
        p.drawEllipse(at, r, r);
    }
}

void Twinkle(Brush& b, QPointF at, double size, QColor colour) {
    // A four-pointed star whose inner radius is 0.18 of size, which makes the rays thin, with a
    // white dot in the middle.
    b.Shape(StarPath(at, size, size * 0.18, 4), colour, colour, 0);
    b.Ellipse(at, size * 0.22, size * 0.22, Qt::white, Qt::white, 0);
}

QPainterPath Hill(int w, int h, double base, double height, double waves, double phase) {
    // The region under a sine curve: from the bottom-left corner it follows the curve with a point
    // every 8 pixels from x = 0 to w, then drops to the bottom-right corner. waves counts half
    // periods across the width; with base 380, height 40 and a sine of 1 the crest is at y = 340,
    // higher on the image.
    QPainterPath path(QPointF(0, h));
    for (int x = 0; x <= w; x += 8)
        path.lineTo(x, base - height * std::sin(x / double(w) * M_PI * waves + phase));
    path.lineTo(w, h);
    path.closeSubpath();
    return path;
}

void Cloud(Brush& b, QPointF at, double s) {
    // Three puffs and a flat rounded base, all scaled by s and merged, so the overlaps get a
    // single outline.
    const QPainterPath cloud =
        Union({EllipsePath(at + QPointF(-30 * s, 6 * s), 24 * s, 18 * s),
               EllipsePath(at + QPointF(0, -6 * s), 30 * s, 26 * s),
               EllipsePath(at + QPointF(32 * s, 6 * s), 24 * s, 17 * s),
               RoundedRect(QRectF(at.x() - 52 * s, at.y(), 104 * s, 24 * s), 12 * s)});
    b.Shape(cloud, QColor(255, 255, 255), QColor(220, 235, 255), 2);
}

void SmallFlower(Brush& b, QPointF at, QColor petals) {
    for (int k = 0; k < 5; ++k) {
        // Five petals 72 degrees apart at distance 4 from at, under the yellow centre drawn after
        // them.
        const double a = qDegreesToRadians(k * 72.0);
        b.Ellipse(at + QPointF(std::sin(a) * 4, -std::cos(a) * 4), 3, 3, petals, petals, 0);
    }
    b.Ellipse(at, 2.4, 2.4, QColor(255, 220, 60), QColor(255, 220, 60), 0);
}

QImage Meadow() {
    const int w = 800, h = 600;
    QImage image = Canvas(w, h);
    Brush b(image);
    // Layers go back to front: sky, sun glow, sun, clouds, far hill, its trees, near hill and
    // flowers.
    Sky(b, 0, 420, QColor(40, 110, 210), QColor(140, 200, 245));
    Glow(b, {670, 110}, 120, QColor(255, 250, 200, 200));
    b.Ellipse({670, 110}, 48, 48, QColor(255, 225, 70), QColor(255, 245, 150), 3);
    Cloud(b, {170, 110}, 1.0);
    Cloud(b, {430, 70}, 0.7);
    Cloud(b, {560, 210}, 0.55);
    b.Shape(Hill(w, h, 380, 40, 2.2, 0.4), QColor(110, 190, 95), QColor(110, 190, 95), 0);
    // One seeded generator feeds both the tree positions and the flowers, so an extra draw before
    // the flowers would move every flower.
    QRandomGenerator random(2);
    for (int k = 0; k < 5; ++k) {  // little trees on the far hill
        const double x = 60 + k * 170 + random.bounded(60);
        // Repeats the far hill's formula with its numbers 380, 40, 2.2 and 0.4 so each trunk's
        // foot lands on the hill line; changing that Hill call means changing these too.
        const double y = 380 - 40 * std::sin(x / w * M_PI * 2.2 + 0.4);
        b.Line({x, y + 6}, {x, y - 14}, QColor(150, 100, 55), 5);
        b.Ellipse({x, y - 24}, 14, 16, QColor(60, 150, 60), QColor(90, 175, 80), 2);
    }
    QPainterPath near = Hill(w, h, 450, 22, 1.3, 2.0);
    QLinearGradient grass(0, 420, 0, h);
    grass.setColorAt(0, QColor(85, 180, 60));
    grass.setColorAt(1, QColor(45, 130, 40));
    b.Shape(near, QBrush(grass), QColor(120, 205, 85), 3);
    const QColor petals[] = {{255, 255, 255}, {255, 130, 190}, {255, 230, 70}, {170, 140, 255}};
    for (int k = 0; k < 90; ++k) {
        // Flowers fall at y 480 to 594, below the near hill's lowest edge at 472, so they all sit
        // on the grass.
        const QPointF at(random.bounded(w), 480 + random.bounded(115));
        SmallFlower(b, at, petals[random.bounded(4)]);
    }
    return image;
}

QImage Night() {
    const int w = 800, h = 600;
    QImage image = Canvas(w, h);
    Brush b(image);
    // The gradient ends at y = 450, three quarters of the way down; the hills cover the rest.
    Sky(b, 0, 0.75 * h, QColor(12, 14, 50), QColor(45, 35, 100));
    QRandomGenerator random(1);
    // Stars stay in the top 470 rows and the twinkles in the top 380.
    Stars(b.p, w, 470, 260, random);
    for (int k = 0; k < 12; ++k)
        Twinkle(b, QPointF(random.bounded(w), random.bounded(380)), 5 + random.bounded(5),
                QColor(255, 250, 200));
    Glow(b, {620, 120}, 110, QColor(255, 250, 210, 90));
    QPainterPath moon;
    moon.addEllipse(QPointF(620, 120), 50, 50);
    QPainterPath bite;
    bite.addEllipse(QPointF(645, 100), 44, 44);
    // Subtracting a circle shifted up and to the right leaves a crescent on the lower left.
    b.Shape(moon.subtracted(bite), QColor(255, 245, 190), QColor(255, 250, 220), 1.5);
    b.Shape(Hill(w, h, 470, 45, 1.6, 0.6), QColor(40, 30, 85), QColor(40, 30, 85), 0);
    b.Shape(Hill(w, h, 520, 25, 2.6, 1.7), QColor(28, 40, 70), QColor(28, 40, 70), 0);
    for (auto [x, hgt] : std::vector<std::pair<double, double>>{
             {90, 70}, {130, 50}, {480, 80}, {530, 60}, {720, 65}}) {  // fir trees
        // Repeats the second hill's numbers 520, 25, 2.6 and 1.7, then adds 8 so each tree's base
        // sits a little into the hill.
        const double y = 520 - 25 * std::sin(x / w * M_PI * 2.6 + 1.7) + 8;
        b.Shape(Polygon({{x - hgt * 0.3, y}, {x, y - hgt}, {x + hgt * 0.3, y}}), QColor(25, 55, 60),
                QColor(25, 55, 60), 0);
    }
    for (auto [x, y] : std::vector<std::pair<double, double>>{{300, 540}, {318, 540}})
        b.p.fillRect(QRectF(x, y, 9, 9), QColor(255, 220, 110));  // a lit window far away
    return image;
}

QImage Sea() {
    const int w = 800, h = 600;
    QImage image = Canvas(w, h);
    Brush b(image);
    // Sky serves as the water here, light at the top to dark at the bottom over the full height.
    Sky(b, 0, h, QColor(40, 150, 215), QColor(10, 45, 120));  // the water
    // Six pale slanted bands at 0.12 opacity make rays of light; the opacity goes back to 1 after
    // them.
    b.p.setOpacity(0.12);
    for (int k = 0; k < 6; ++k) {
        const double x = 60 + k * 140;
        b.Shape(Polygon({{x, 0}, {x + 60, 0}, {x + 160, h}, {x + 40, h}}), QColor(Qt::white),
                QColor(Qt::white), 0);
    }
    b.p.setOpacity(1);
    QRandomGenerator random(3);
    for (int k = 0; k < 40; ++k) {
        // The bubble fills have alpha 60, so the water shows through inside a light rim.
        const double r = 2 + random.bounded(7);
        b.Ellipse(QPointF(random.bounded(w), random.bounded(480)), r, r, QColor(120, 200, 255, 60),
                  QColor(200, 240, 255), 1.2);
    }
    QPainterPath sand = Hill(w, h, 545, 12, 3, 0.3);
    b.Shape(sand, QColor(225, 195, 120), QColor(240, 215, 150), 3);
    for (auto [x, y, rx, ry] : std::vector<std::tuple<double, double, double, double>>{
             {250, 560, 46, 30}, {285, 568, 30, 20}, {560, 566, 38, 24}})  // rocks
        b.Ellipse({x, y}, rx, ry, QColor(110, 125, 160), QColor(150, 165, 200), 2);
    for (int k = 0; k < 8; ++k) {  // seaweed: wavy blades that narrow to the tip
        const double x = 40 + k * 100 + random.bounded(40);
        const double tall = 110 + random.bounded(120);
        const double wave = random.bounded(100) / 100.0 * M_PI;
        QPolygonF left, right;
        // Each blade has 31 points per side from its base at y = 562 up to its tip at 562 - tall.
        // mid sways up to 12 either side over 1.6 waves, and half narrows from 10.5 at the base to
        // 1.5 at the tip; at s = 15, f is 0.5 and half is 6.
        for (int s = 0; s <= 30; ++s) {
            const double f = s / 30.0, y = 562 - tall * f;
            const double mid = x + 12 * std::sin(f * 3.2 * M_PI + wave);
            const double half = 9 * (1 - f) + 1.5;
            left << QPointF(mid - half, y);
            // The right edge is prepended, so left + right runs up one side and back down the
            // other as one closed outline with no crossing.
            right.prepend(QPointF(mid + half, y));
        }
        QPainterPath blade;
        blade.addPolygon(left + right);
        blade.closeSubpath();
        b.Shape(blade, k % 2 ? QColor(45, 175, 95) : QColor(70, 195, 85), QColor(130, 225, 130), 2);
    }
    for (auto [x, y] : std::vector<std::pair<double, double>>{{160, 578}, {640, 582}})
        b.Shape(StarPath({x, y}, 16, 7, 5, 10), QColor(255, 120, 90), QColor(255, 170, 130), 1.5);
    for (auto [x, y] : std::vector<std::pair<double, double>>{{390, 576}, {730, 572}}) {
        // A curve from the left end over to the right end, closed by a straight base.
        QPainterPath shell(QPointF(x - 14, y + 7));
        shell.quadTo(QPointF(x, y - 18), QPointF(x + 14, y + 7));
        shell.closeSubpath();
        b.Shape(shell, QColor(255, 210, 220), QColor(255, 235, 240), 1.5);
    }
    return image;
}

QImage Desert() {
    const int w = 640, h = 480;
    QImage image = Canvas(w, h);
    Brush b(image);
    Sky(b, 0, 330, QColor(255, 150, 70), QColor(255, 220, 150));
    Glow(b, {470, 200}, 130, QColor(255, 255, 220, 160));
    b.Ellipse({470, 200}, 60, 60, QColor(255, 245, 170), QColor(255, 250, 210), 3);
    b.Shape(Polygon({{60, 320}, {140, 230}, {220, 320}}), QColor(215, 160, 80),
            QColor(235, 185, 110), 2);  // a far pyramid
    // The shaded right face is a second triangle on top, sharing the apex and the right corner.
    b.Shape(Polygon({{140, 230}, {220, 320}, {170, 320}}), QColor(190, 135, 65),
            QColor(190, 135, 65), 0);
    // Three dunes from back to front, each lower on the image and with its own number of waves.
    b.Shape(Hill(w, h, 320, 20, 1.8, 0.2), QColor(240, 185, 95), QColor(240, 185, 95), 0);
    b.Shape(Hill(w, h, 370, 30, 1.2, 2.4), QColor(228, 160, 75), QColor(245, 195, 120), 2);
    b.Shape(Hill(w, h, 430, 18, 2.0, 1.0), QColor(205, 135, 60), QColor(225, 165, 90), 2);
    const QColor cactus(70, 160, 80), edge(130, 210, 120);
    for (auto [x, y, s] :
         std::vector<std::tuple<double, double, double>>{{520, 420, 1.0}, {110, 440, 0.7}}) {
        // The trunk and two arms, each arm an upright part and a crossbar, merged into one
        // outline; s scales the whole plant, 0.7 for the small one.
        const QPainterPath plant =
            Union({RoundedRect(QRectF(x - 9 * s, y - 90 * s, 18 * s, 90 * s), 9 * s),
                   RoundedRect(QRectF(x - 34 * s, y - 62 * s, 12 * s, 34 * s), 6 * s),
                   RoundedRect(QRectF(x - 34 * s, y - 36 * s, 30 * s, 10 * s), 5 * s),
                   RoundedRect(QRectF(x + 22 * s, y - 76 * s, 12 * s, 34 * s), 6 * s),
                   RoundedRect(QRectF(x + 4 * s, y - 50 * s, 30 * s, 10 * s), 5 * s)});
        b.Shape(plant, cactus, edge, 2);
    }
    return image;
}

QImage Space() {
    const int w = 800, h = 600;
    QImage image = Canvas(w, h);
    Brush b(image);
    // The dark blue fill replaces Canvas's black before the glows are laid over it.
    image.fill(QColor(8, 8, 30));
    // A wide dim glow comes first, then three coloured ones with low alpha as clouds of gas, each
    // lying over the ones before.
    Glow(b, {400, 300}, 520, QColor(35, 25, 80));
    Glow(b, {250, 200}, 230, QColor(200, 60, 200, 70));  // clouds of gas
    Glow(b, {560, 380}, 260, QColor(40, 170, 200, 60));
    Glow(b, {650, 120}, 160, QColor(255, 120, 80, 45));
    QRandomGenerator random(5);
    Stars(b.p, w, h, 420, random);
    for (int k = 0; k < 14; ++k)
        Twinkle(b, QPointF(random.bounded(w), random.bounded(h)), 4 + random.bounded(5),
                QColor(200, 230, 255));
    // A ringed planet: the back half of the ring, the planet, then the front half.
    const QPointF c(160, 450);
    const QRectF ring(c.x() - 110, c.y() - 26, 220, 52);
    // The ring is tilted by turning 15 degrees about the planet centre: translate to c, rotate,
    // translate back.
    b.p.save();
    b.p.translate(c);
    b.p.rotate(-15);
    b.p.translate(-c);
    QPainterPath back;
    // Qt arc angles run counter-clockwise from three o'clock, so 0 to 180 is the upper half, drawn
    // before the planet so the planet covers it; the lower half, 180 to 360, is drawn after it on
    // top.
    back.arcMoveTo(ring, 0);
    back.arcTo(ring, 0, 180);
    b.Stroke(back, QColor(240, 200, 140), 8);
    const QBrush body =
        Shine(c + QPointF(-25, -25), 90, QColor(255, 190, 110), QColor(200, 90, 50));
    QPainterPath planet;
    planet.addEllipse(c, 62, 62);
    b.Shape(planet, body, QColor(255, 210, 150), 2);
    // The bands are clipped to the planet disc; clipping is switched off before the front ring,
    // which has to reach past the disc.
    b.p.setClipPath(planet);
    for (double y : {-30.0, -8.0, 18.0})
        b.Line(c + QPointF(-70, y), c + QPointF(70, y + 6), QColor(230, 130, 70), 7);
    b.p.setClipping(false);
    QPainterPath front;
    front.arcMoveTo(ring, 180);
    front.arcTo(ring, 180, 180);
    b.Stroke(front, QColor(250, 220, 160), 8);
    b.p.restore();
    // The small moon's light point (665, 95) lies up and to the left of its centre (680, 110).
    const QBrush small = Shine(QPointF(665, 95), 40, QColor(150, 220, 255), QColor(40, 100, 210));
    QPainterPath moon;
    moon.addEllipse(QPointF(680, 110), 34, 34);
    b.Shape(moon, small, QColor(170, 220, 255), 2);
    b.Ellipse({670, 102}, 6, 5, QColor(90, 160, 235), QColor(90, 160, 235), 0);
    b.Ellipse({692, 122}, 8, 6, QColor(90, 160, 235), QColor(90, 160, 235), 0);
    return image;
}

// A green chalkboard with a grid: a few flat colours, stored with a palette.
QImage Chalkboard() {
    const int w = 640, h = 480;
    QImage image = Canvas(w, h, QColor(35, 80, 55));
    // A plain QPainter with no antialiasing, so pixels take only the few flat colours drawn and
    // the palette conversion at the end has few colours to map.
    QPainter p(&image);
    p.setPen(QColor(62, 112, 82));
    // Grid lines every 40 pixels starting at 20, then two wider lines through the middle at x =
    // 320 and y = 240.
    for (int x = 20; x < w; x += 40) p.drawLine(x, 0, x, h);
    for (int y = 20; y < h; y += 40) p.drawLine(0, y, w, y);
    p.setPen(QPen(QColor(95, 145, 110), 2));
    p.drawLine(320, 0, 320, h);
    p.drawLine(0, 240, w, 240);
    const QColor wood(160, 105, 55), light(195, 140, 80);
    // A 12-pixel wooden frame on all four sides, painted over the ends of the grid lines.
    p.fillRect(0, 0, w, 12, wood);
    p.fillRect(0, h - 12, w, 12, wood);
    p.fillRect(0, 0, 12, h, wood);
    p.fillRect(w - 12, 0, 12, h, wood);
    p.setPen(light);
    // drawRect with a one-pixel pen reaches one pixel past its width, so 12 + 615 puts the right
    // line at x = 627, just inside the frame that starts at 628.
    p.drawRect(12, 12, w - 25, h - 25);
    p.fillRect(520, h - 20, 40, 8, QColor(250, 250, 245));  // a piece of chalk
    p.fillRect(470, h - 19, 26, 7, QColor(255, 210, 90));
    p.end();
    // Both flags avoid dithering, so flat areas stay flat in the palette image.
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

// ---------------------------------------------------------------- sounds

constexpr int SampleRate = 22050;

// Samples written as a 16-bit mono PCM wav file, scaled to one common peak so
// that no sound is much louder than another.
bool WriteWav(const QString& path, const std::vector<double>& samples) {
    // peak starts at a tiny value, so silence or an empty list never divides by zero. Every sample
    // is scaled so the peak lands at 0.7 of the 16-bit range: a peak sample becomes 22937.
    double peak = 1e-9;
    for (double s : samples) peak = std::max(peak, std::abs(s));
    QByteArray data;
    data.reserve(int(samples.size() * 2));
    for (double s : samples) {
        const qint16 v = qint16(std::lround(s / peak * 0.7 * 32767));
        // Low byte first, the little-endian order that wav files use for samples.
        data.append(char(v & 0xff)).append(char((v >> 8) & 0xff));
    }
    auto u32 = [](QByteArray& out, quint32 v) {
        for (int k = 0; k < 4; ++k) out.append(char((v >> (8 * k)) & 0xff));
    };
    auto u16 = [](QByteArray& out, quint16 v) { out.append(char(v & 0xff)).append(char(v >> 8)); };
    // The 44-byte header: the RIFF size counts the 36 header bytes after it plus the data, the fmt
    // chunk is 16 bytes, the byte rate is SampleRate × 2 and each frame is 2 bytes of 16 bits.
    QByteArray file("RIFF");
    u32(file, quint32(36 + data.size()));
    file.append("WAVEfmt ");
    u32(file, 16);
    u16(file, 1);  // PCM
    u16(file, 1);  // mono
    u32(file, SampleRate);
    u32(file, SampleRate * 2);
    u16(file, 2);
    u16(file, 16);
    file.append("data");
    u32(file, quint32(data.size()));
    file.append(data);
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size();
}

// A tone whose frequency follows `pitch` (Hz at time t in seconds), shaped by a
// short attack and an exponential fade; `square` mixes in odd harmonics.
void Tone(std::vector<double>& out, double seconds, const std::function<double(double)>& pitch,
          double volume, double fade, double square = 0) {
    // The phase is summed step by step instead of taken as t × pitch, so a changing pitch stays
    // continuous without jumps.
    double phase = 0;
    const int n = int(seconds * SampleRate);
    for (int k = 0; k < n; ++k) {
        const double t = double(k) / SampleRate;
        phase += 2 * M_PI * pitch(t) / SampleRate;
        double wave =
            std::sin(phase) + square * (std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5);
        // attack rises from 0 to 1 over the first 5 ms and release falls to 0 over the last 10 ms,
        // so the tone starts and stops without a click; exp(-t × fade) decays across the whole
        // tone, and a fade of 0 keeps it flat.
        const double attack = std::min(1.0, t / 0.005);
        const double release = std::min(1.0, (seconds - t) / 0.01);
        out.push_back(wave * volume * attack * release * std::exp(-t * fade));
    }
}

// A fixed pitch with fade 3.5 and half the harmonic mix, used for each of the melody's notes.
void Note(std::vector<double>& out, double hz, double seconds, double volume = 0.45) {
    Tone(
        out, seconds, [hz](double) { return hz; }, volume, 3.5, 0.5);
}

std::vector<double> Beep() {
    std::vector<double> s;
    Tone(
        s, 0.18, [](double) { return 880; }, 0.5, 2, 0.6);
    return s;
}

std::vector<double> Boing() {
    std::vector<double> s;
    Tone(
        s, 0.4, [](double t) { return 180 + 700 * t + 40 * std::sin(t * 2 * M_PI * 18); }, 0.6, 5);
    return s;
}

std::vector<double> CoinSound() {
    std::vector<double> s;
    // Two tones joined: a short flat 988 Hz, then a fading 1319 Hz. Each Tone starts its own phase
    // and envelope, so there is a quick dip between them.
    Tone(
        s, 0.07, [](double) { return 988; }, 0.4, 0, 0.8);
    Tone(
        s, 0.3, [](double) { return 1319; }, 0.4, 9, 0.8);
    return s;
}

std::vector<double> Pop() {
    std::vector<double> s;
    // Seeded, so the noise, and with it the file, is the same on every run.
    QRandomGenerator random(7);
    const int n = int(0.09 * SampleRate);
    double phase = 0;
    for (int k = 0; k < n; ++k) {
        const double t = double(k) / SampleRate;
        // Over the 0.09 s, which is 1984 samples, the pitch falls from 500 Hz to 185 Hz.
        phase += 2 * M_PI * (500 - 3500 * t) / SampleRate;
        const double noise = random.generateDouble() * 2 - 1;
        const double envelope = std::exp(-t * 45) * std::min(1.0, t / 0.002) *
                                std::min(1.0, (n - k) / (0.01 * SampleRate));
        // The noise fades much faster (rate 120) than the envelope (rate 45), so it adds only the
        // opening crack.
        s.push_back((0.7 * std::sin(phase) + 0.3 * noise * std::exp(-t * 120)) * envelope);
    }
    return s;
}

std::vector<double> Melody() {
    std::vector<double> s;
    const double c5 = 523.25, d5 = 587.33, e5 = 659.25, g5 = 783.99, c6 = 1046.5;
    // Seven notes appended one after another, six of 0.15 s and a last one of 0.45 s, 1.35 s in
    // all.
    for (auto [hz, len] : std::vector<std::pair<double, double>>{
             {c5, 0.15}, {e5, 0.15}, {g5, 0.15}, {e5, 0.15}, {d5, 0.15}, {g5, 0.15}, {c6, 0.45}})
        Note(s, hz, len);
    return s;
}

std::vector<double> Oops() {
    std::vector<double> s;
    // Two falling tones, the second lower and with a 7 Hz vibrato.
    Tone(
        s, 0.25, [](double t) { return 440 - 200 * t; }, 0.45, 2, 0.7);
    Tone(
        s, 0.45, [](double t) { return 330 - 180 * t + 8 * std::sin(t * 2 * M_PI * 7); }, 0.45, 3,
        0.7);
    return s;
}

// ---------------------------------------------------------------- writing

bool Save(const QImage& image, const QString& path, const char* format, int quality = -1) {
    // A quality of -1 leaves the writer's default; on failure the path is reported here and false
    // is returned, so main carries on with the other files.
    if (image.save(path, format, quality)) return true;
    std::fprintf(stderr, "content_art: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Uses the offscreen platform unless one is already set, so the tool runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // A relative path, so the default folder is looked up from the current folder.
    const QString root =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("assets/content");
    const QDir dir(root);
    const QString pictures = dir.filePath(QStringLiteral("Картинки"));
    const QString backgrounds = dir.filePath(QStringLiteral("Фоны"));
    const QString sounds = dir.filePath(QStringLiteral("Звуки"));
    // mkpath also makes any missing parent folders.
    for (const QString& folder : {pictures, backgrounds, sounds}) QDir().mkpath(folder);

    // ok is combined with &=, so one failure does not stop the rest: every file is still
    // attempted, and the exit code is 1 if any failed.
    bool ok = true;
    const std::vector<std::pair<const char*, QImage (*)()>> sprites = {
        {"кот", Cat},     {"собака", Dog},       {"мяч", Ball},     {"звезда", Star},
        {"машина", Car},  {"рыба", Fish},        {"яблоко", Apple}, {"ракета", Rocket},
        {"дерево", Tree}, {"цветок", Flower},    {"птица", Bird},   {"сердце", Heart},
        {"монета", Coin}, {"бабочка", Butterfly}};
    // Sprites are stored as 24-bit BMP, which keeps each pixel exact, so the black background
    // stays pure black rather than turning into the near-black that JPG would give.
    for (const auto& [name, draw] : sprites)
        ok &= Save(draw().convertToFormat(QImage::Format_RGB888),
                   pictures + u'/' + QString::fromUtf8(name) + QStringLiteral(".bmp"), "BMP");

    // Backgrounds have no left-out colour and are written as JPG at quality 85.
    ok &= Save(Night(), backgrounds + QStringLiteral("/01.jpg"), "JPG", 85);
    ok &= Save(Meadow(), backgrounds + QStringLiteral("/02.jpg"), "JPG", 85);
    ok &= Save(Sea(), backgrounds + QStringLiteral("/03.jpg"), "JPG", 85);
    ok &= Save(Desert(), backgrounds + QStringLiteral("/04.jpg"), "JPG", 85);
    ok &= Save(Space(), backgrounds + QStringLiteral("/05.jpg"), "JPG", 85);
    // The chalkboard keeps its palette as an indexed BMP.
    ok &= Save(Chalkboard(), backgrounds + QStringLiteral("/06.bmp"), "BMP");

    const std::vector<std::pair<const char*, std::vector<double> (*)()>> effects = {
        {"бип", Beep}, {"прыжок", Boing},   {"монета", CoinSound},
        {"хлоп", Pop}, {"мелодия", Melody}, {"ой", Oops}};
    for (const auto& [name, make] : effects) {
        const QString path = sounds + u'/' + QString::fromUtf8(name) + QStringLiteral(".wav");
        // WriteWav prints nothing itself, so the failing path is reported here.
        if (!WriteWav(path, make())) {
            std::fprintf(stderr, "content_art: cannot write %s\n", qPrintable(path));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
