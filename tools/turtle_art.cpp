// Draws the turtle sprite sheet and the default background of the game screen:
//   tool_turtle_art OUTDIR   writes OUTDIR/turtle.png and OUTDIR/background.png
// The sheet is 432 by 48: two rows of 18 frames of 24 by 24, frame n turned
// n * 10 degrees clockwise from frame 0, whose head points up. Sprites are
// OR-ed onto the screen, so everything around the turtle is pure black.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int Frame = 24;
constexpr int Scale = 8;  // each frame is drawn this much larger, then scaled down

const QColor ShellDark(34, 110, 40);
const QColor ShellLight(96, 190, 72);
const QColor Skin(214, 236, 170);
const QColor SkinShade(170, 200, 120);

// Drawn in frame units (0..24), head up, centred on (12, 12).
void DrawTurtle(QPainter& p) {
    p.setPen(Qt::NoPen);
    // Legs and tail first, so that the shell covers their roots.
    p.setBrush(Skin);
    const struct {
        double x, y, angle;
    } legs[] = {{6.2, 8.6, -40}, {17.8, 8.6, 40}, {6.6, 18.0, 40}, {17.4, 18.0, -40}};
    for (const auto& leg : legs) {
        p.save();
        p.translate(leg.x, leg.y);
        p.rotate(leg.angle);
        p.drawEllipse(QPointF(0, 0), 1.9, 3.2);
        p.restore();
    }
    QPainterPath tail;
    tail.moveTo(10.8, 19.4);
    tail.lineTo(13.2, 19.4);
    tail.lineTo(12.0, 22.8);
    tail.closeSubpath();
    p.drawPath(tail);
    // Head on a short neck, with two dark eyes.
    p.drawEllipse(QPointF(12, 3.7), 2.7, 3.0);
    p.drawRect(QRectF(10.6, 5.0, 2.8, 3.0));
    p.setBrush(QColor(16, 40, 16));
    p.drawEllipse(QPointF(10.8, 3.1), 0.75, 0.8);
    p.drawEllipse(QPointF(13.2, 3.1), 0.75, 0.8);
    // The shell: a domed oval, lit from the upper left, with a ring of plates.
    const QRectF shell(5.8, 6.6, 12.4, 13.6);
    const QPointF middle = shell.center();
    QRadialGradient dome(middle - QPointF(2, 2.4), 9.5);
    dome.setColorAt(0, ShellLight);
    dome.setColorAt(1, ShellDark);
    p.setBrush(dome);
    p.setPen(QPen(SkinShade, 0.8));
    p.drawEllipse(shell);
    p.setPen(QPen(QColor(24, 80, 28), 0.7));
    p.setBrush(Qt::NoBrush);
    QPolygonF plate;
    for (int i = 0; i < 6; ++i) {
        const double a = qDegreesToRadians(60.0 * i + 30);
        plate << middle + QPointF(2.5 * std::cos(a), 2.9 * std::sin(a));
    }
    p.drawPolygon(plate);
    for (const QPointF& corner : plate) p.drawLine(corner, corner + (corner - middle) * 0.95);
}

QImage TurtleSheet() {
    QImage sheet(Frame * 18, Frame * 2, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter out(&sheet);
    for (int n = 0; n < 36; ++n) {
        QImage big(Frame * Scale, Frame * Scale, QImage::Format_RGB32);
        big.fill(Qt::black);
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(Scale, Scale);
        p.translate(12, 12);
        p.rotate(n * 10.0);  // y grows downwards, so this turns clockwise
        p.translate(-12, -12);
        DrawTurtle(p);
        p.end();
        QImage small = big.scaled(Frame, Frame, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_RGB32);
        // Nearly black edge pixels become black, so the OR blit leaves the
        // screen around the turtle exactly as it was.
        for (int y = 0; y < Frame; ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(small.scanLine(y));
            for (int x = 0; x < Frame; ++x)
                if (qMax(qMax(qRed(row[x]), qGreen(row[x])), qBlue(row[x])) < 48)
                    row[x] = qRgb(0, 0, 0);
        }
        out.drawImage(Frame * (n % 18), Frame * (n / 18), small);
    }
    return sheet;
}

// A dark, warm grey, so that every pen colour shows, even blue, and the green
// turtle stands out; a soft glow in the middle
// and a faint dot every 50 pixels to judge distances by.
// The default background is a night sky as dark as it can be while still a
// picture: the default pen is pure blue, which reads at best 2.44:1 on black,
// and pictures are OR-ed over it, so every pixel stays at or below level 24.
// The faint stars stand between the 50-pixel lines a first square follows.
QImage Background() {
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 600);
    sky.setColorAt(0, QColor(11, 10, 16));
    sky.setColorAt(1, QColor(5, 5, 8));
    p.fillRect(image.rect(), sky);
    QRadialGradient glow(QPointF(400, 300), 420);
    glow.setColorAt(0, QColor(22, 20, 28, 90));
    glow.setColorAt(1, QColor(22, 20, 28, 0));
    p.fillRect(image.rect(), glow);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 22, 30));
    for (int y = 25; y < 600; y += 50)
        for (int x = 25; x < 800; x += 50) p.drawRect(x, y, 1, 1);
    p.end();
    // A fine ordered dither hides the steps of the dark gradients.
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int d = bayer[y % 4][x % 4] * 3 / 16 - 1;
            row[x] = qRgb(std::max(0, qRed(row[x]) + d), std::max(0, qGreen(row[x]) + d),
                          std::max(0, qBlue(row[x]) + d));
        }
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tool_turtle_art OUTDIR\n");
        return 3;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const bool ok = TurtleSheet().save(dir.filePath(QStringLiteral("turtle.png")), "PNG") &&
                    Background().save(dir.filePath(QStringLiteral("background.png")), "PNG");
    if (!ok) std::fprintf(stderr, "tool_turtle_art: cannot write into %s\n", argv[1]);
    return ok ? 0 : 1;
}
