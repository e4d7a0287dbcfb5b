// Renders contact sheets of the game's art with the game's own painters: tomewalker-sheets FOLDER

#include "platform/ResourceContent.h"
#include "ui/art/Crew.h"
#include "ui/art/Lettering.h"
#include "ui/art/StagePainter.h"

#include <fmt/core.h>

#include <QDir>
#include <QGuiApplication>
#include <QPainter>

namespace
{
constexpr int captionHeight = 26;
// Also the number of columns on the sheet of clips, which gives each clip a row of its own.
constexpr int clipFrames = 8;

// The painting is put off until Write has moved the painter to the cell, so the function must own
// what it needs.
struct Cell
{
    std::string caption;
    /// Paints into a cell whose top left corner is the origin.
    std::function<void(QPainter&, QSizeF)> paint;
};

// Builders such as Maps and Posed return lists of cells, and Write lays a list out as a grid and
// saves it as PNG. The cells capture this and share one stage, so they have to be painted one
// after another while the object lives.
class Sheets
{
public:
    explicit Sheets(const QString& folder) : folder(folder)
    {
        ui::LoadFont(content);
        QDir().mkpath(folder);
    }

    void WriteAll()
    {
        Write("maps", Maps(), {533, 300}, 4);
        for (const char* skin : {"default", "tier2", "tier3"})
            Write(fmt::format("enemies-{}", skin), Enemies(skin), {190, 200}, 10);
        Write("hero-gear", Outfits(), {230, 250}, 8);
        Write("hero-clips", Clips({"hero", GearSet(6)}), {190, 190}, clipFrames);
        for (const char* kind : {"gear", "icons", "pets", "props"})
            Write(kind, Drawings(kind), {120, 110}, 15);
    }

private:
    // Strips the base folder and the extension: with the base "art", "art/gear/sword-2.png"
    // becomes "gear/sword-2". The paths are expected to start with the base and to have an
    // extension.
    std::vector<std::string> Names(const std::string& base, const std::string& subfolder) const
    {
        std::vector<std::string> names;
        for (const std::string& path : content.List(fmt::format("{}/{}", base, subfolder)))
            names.push_back(path.substr(base.size() + 1, path.rfind('.') - base.size() - 1));
        // Sorts by the part before the last hyphen and then by length, which puts "sword-2" before
        // "sword-10" without parsing numbers. Names of equal length keep the order in which they
        // were listed.
        std::ranges::stable_sort(
            names, {}, [](const std::string& name) { return std::pair(name.substr(0, name.rfind('-')), name.size()); });
        return names;
    }

    // Hair and eyes stay the same, so that sets differ in their gear alone.
    static std::vector<std::string> GearSet(int number)
    {
        std::vector<std::string> skins{"HAIR 1", "EYES 1"};
        for (const char* part : {"MELEE", "SHIELD", "ARMOR", "HELMET", "SHOULDER", "ARM", "FEET"})
            skins.push_back(fmt::format("{} {}", part, number));
        return skins;
    }

    // Makes a cell with one figure, fitted to the cell and standing near its lower edge. The look,
    // clip and time are captured by copy, because the arguments are gone when the cell is painted.
    // Without a clip, the figure is shown as the new animator leaves it.
    Cell Posed(std::string caption, const engine::Look& look, const std::string& clip = {}, float time = 0)
    {
        return {std::move(caption), [=, this](QPainter& painter, QSizeF size)
                {
                    engine::Animator animator(stage.library.GetSkeleton(look.skeleton));
                    const engine::Outfit outfit = animator.skeleton.Compose(look.skins);
                    if (!clip.empty())
                    {
                        animator.Play(clip, false);
                        animator.Advance(time);
                    }
                    const QRectF extent = figures.Extent(animator.skeleton, outfit);
                    const double room = clip.empty() ? 0.94 : 0.8;
                    // The top of the extent is negative, as y grows downwards from the figure's
                    // origin, hence the minus sign. In a cell of 190 by 200, an extent 100 wide
                    // with its top at -400 allows 1.79 by width and 0.47 by height, so 0.47 is
                    // used. The cap of 1.2 keeps small figures from being blown up.
                    const double scale =
                        std::min({1.2, room * size.width() / extent.width(), room * size.height() / -extent.top()});
                    ui::Sprites sprites;
                    // Centres the extent horizontally and puts the figure's origin 8 pixels above
                    // the cell's lower edge.
                    figures.Add(sprites, animator, outfit,
                                {QTransform(scale, 0, 0, scale, size.width() / 2 - extent.center().x() * scale,
                                            size.height() - 8),
                                 scale});
                    ui::Paint(painter, sprites, crew);
                }};
    }

    std::vector<Cell> Maps()
    {
        std::vector<Cell> cells;
        for (const std::string& path : content.List("landscapes"))
        {
            const std::string name = QFileInfo(QString::fromStdString(path)).baseName().toStdString();
            for (const std::string& mood : engine::Landscape::MoodNames(content, name))
                cells.push_back({fmt::format("{}, {}", name, mood), [=, this](QPainter& painter, QSizeF size)
                                 {
                                     const engine::Body body{.position = {-6, 0}, .scale = 1.1f};
                                     // Nothing refers to the figure again: constructing it on the
                                     // stage is what brings it into the picture, so it has to live
                                     // until the painting is done.
                                     const engine::Figure hero(stage, body, engine::Layer::Hero, {"hero", GearSet(6)});
                                     // The scene is 720 units high and 1280 wide. At a cell height
                                     // of 300 the scale is about 0.417, which makes it 533 wide,
                                     // just as the cell.
                                     const double scale = size.height() / 720;
                                     // The stage is shared, so each cell sets its own backdrop
                                     // right before it is painted.
                                     stage.SetBackdrop({name, mood});
                                     painter.scale(scale, scale);
                                     ui::Paint(painter, ui::StagePainter(artwork, stage).Frame(1280, scale, true),
                                               crew);
                                 }});
        }
        return cells;
    }

    std::vector<Cell> Enemies(const std::string& skin)
    {
        std::vector<Cell> cells;
        // Skeletons without the skin are left out, so the sheets of the three skins may differ in
        // length.
        for (const std::string& name : Names("skeletons", "enemies"))
            if (stage.library.GetSkeleton(name).skins.Find(skin) != nullptr)
                cells.push_back(Posed(name.substr(name.find('/') + 1), {name, {skin}}));
        return cells;
    }

    std::vector<Cell> Outfits()
    {
        std::vector<Cell> cells;
        for (int number = 0; number <= 15; ++number)
            cells.push_back(Posed(std::to_string(number), {"hero", GearSet(number)}));
        return cells;
    }

    std::vector<Cell> Clips(const engine::Look& look)
    {
        std::vector<Cell> cells;
        for (const engine::Clip& clip : stage.library.GetSkeleton(look.skeleton).clips)
            for (int frame = 1; frame <= clipFrames; ++frame)
                cells.push_back(Posed(clip.name, look, clip.name, clip.duration * frame / clipFrames));
        return cells;
    }

    std::vector<Cell> Drawings(const std::string& subfolder)
    {
        std::vector<Cell> cells;
        for (const std::string& name : Names("art", subfolder))
            cells.push_back({name.substr(name.find('/') + 1), [=, this](QPainter& painter, QSizeF size)
                             {
                                 // The drawing is fitted into the cell less 10 pixels each way,
                                 // then centred across and placed 8 pixels from the top.
                                 const QImage image = artwork.Fitted(name, (size - QSizeF(10, 10)).toSize());
                                 painter.drawImage(QPointF((size.width() - image.width()) / 2, 8), image);
                             }});
        return cells;
    }

    void Write(const std::string& name, const std::vector<Cell>& cells, QSize size, int columns)
    {
        const QSize step = size + QSize(0, captionHeight);
        // Rounds up, so that a partly filled last row gets its space: 16 cells in 8 columns need 2
        // rows, 17 need 3.
        const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
        QImage sheet(step.width() * columns, step.height() * rows, QImage::Format_RGB32);
        sheet.fill(0xEBCFA0);
        QPainter painter(&sheet);
        painter.setFont(ui::GameFont(15));
        painter.setPen(ui::ink);
        for (int i = 0; i < std::ssize(cells); ++i)
        {
            // Saving and restoring undoes the cell's shift, clipping and scaling, which would
            // otherwise add up from cell to cell.
            painter.save();
            painter.translate(i % columns * step.width(),
                              i / columns * step.height()); // NOLINT(bugprone-integer-division)
            // The caption lies below the picture area, so it has to be drawn before the clipping
            // is set.
            painter.drawText(0, size.height(), size.width(), captionHeight, Qt::AlignCenter, cells[i].caption.c_str());
            painter.setClipRect(QRect({}, size));
            cells[i].paint(painter, size);
            painter.restore();
        }
        const QString path = folder + '/' + name.c_str() + ".png";
        if (!sheet.save(path))
            throw std::runtime_error("Cannot write " + path.toStdString());
        fmt::print("{}\n", path.toStdString());
    }

    QString folder;
    platform::ResourceContent content;
    engine::Loop loop;
    // Members are initialised in the order of declaration: the stage needs the loop and the
    // content, and the figures need the artwork, so these have to come first.
    engine::Stage stage{loop, content};
    ui::Artwork artwork{content};
    ui::Crew crew{ui::helpersForPainting};
    ui::FigurePainter figures{artwork};
};
}

int main(int argc, char** argv)
{
    // Qt picks its platform when the application is constructed, so this has to be set before. It
    // lets the program run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    try
    {
        // Without an argument the sheets go to the folder "sheets" in the working directory.
        Sheets(QGuiApplication::arguments().value(1, "sheets")).WriteAll();
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
