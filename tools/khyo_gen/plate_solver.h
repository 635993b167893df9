// Kirchhoff thin-plate bending of a rectangular plate by conforming finite elements.
//
// The plate spans x in [0, lx] along the load's variation and y in [0, ly] across it.
// The edges x = 0, y = 0 and y = ly are always clamped; the edge x = lx is either
// clamped too (a slab or wall held on four edges) or free (the top of a side wall).
// Every case the tables need is symmetric about y = ly/2, so only the half plate
// y in [0, ly/2] is modelled, with the symmetry conditions w_y = w_xy = 0 on y = ly/2.
//
// Element: the 16-degree-of-freedom Bogner-Fox-Schmit rectangle (bicubic Hermite,
// nodal w, w_x, w_y, w_xy), which is C1-conforming, so the energy converges from
// the stiff side and the moments converge as the mesh is refined.
#pragma once

#include <memory>
#include <vector>

namespace zuv::khyo_gen {

enum class Support { FourEdges, ThreeEdgesFreeTop };

// Load shapes along x. Triangular loads are zero at one edge and q0 at the other.
enum class LoadShape {
    Uniform,             // q = q0
    TriangularFullAtX0,  // q = q0 (1 - x/lx)
    TriangularFullAtLx,  // q = q0 x / lx
};

struct PlateSpec {
    double lx = 1.0;
    double ly = 1.0;
    Support support = Support::FourEdges;
    double poisson = 0.2;
};

// Mesh lines of the half plate: strictly increasing x from 0 to lx, y from 0 to ly/2.
struct Mesh {
    std::vector<double> x;
    std::vector<double> y;
};

// Bending moments per unit width for flexural rigidity D = 1 and peak load q0 = 1;
// positive when the face away from the load is in tension.
struct Moments {
    double mx = 0.0;  // stresses fibres running along x
    double my = 0.0;  // stresses fibres running along y
};

class PlateSolution;

// Assembles and factorises the stiffness of one plate and mesh once; each load is
// then one pair of triangular solves.
class PlateSolver {
  public:
    PlateSolver(const PlateSpec& spec, const Mesh& mesh);
    ~PlateSolver();
    PlateSolver(const PlateSolver&) = delete;
    PlateSolver& operator=(const PlateSolver&) = delete;

    PlateSolution solve(LoadShape load) const;
    const PlateSpec& spec() const { return spec_; }
    const Mesh& mesh() const { return mesh_; }
    int unknowns() const;

  private:
    struct Impl;
    PlateSpec spec_;
    Mesh mesh_;
    std::unique_ptr<Impl> impl_;
};

class PlateSolution {
  public:
    PlateSolution(PlateSpec spec, Mesh mesh, std::vector<double> nodal);

    // Moments at a point of the whole plate (y beyond ly/2 is mirrored). On a mesh line
    // the one-sided values of the neighbouring elements are averaged. On a clamped edge
    // the curvature along the edge is zero, so the moment across it carries the whole
    // curvature and the other is poisson times it; on the free edge MX is zero by the
    // boundary condition and MY = -D (1 - nu^2) w_yy.
    Moments momentsAt(double x, double y) const;

    // Moments from the element curvatures alone, without the edge conditions above: on
    // the free edge its MX shows how well the natural boundary condition is met.
    Moments elementMomentsAt(double x, double y) const;

    // Deflection at a point, for checks.
    double deflectionAt(double x, double y) const;

  private:
    struct Local;
    struct Curvature {
        double wxx, wyy;
    };
    Curvature averageCurvature(double x, double y) const;
    Local locate(double x, double y, int ix, int iy) const;
    void elementSpan(double coord, const std::vector<double>& lines, int& first, int& last) const;
    PlateSpec spec_;
    Mesh mesh_;
    std::vector<double> nodal_;  // 4 values per node: w, w_x, w_y, w_xy
};

// A mesh with the given lines kept as mesh lines; each interval between them is cut
// into pieces no longer than h, and the pieces next to the given refinement points
// are graded geometrically down to about hMin.
std::vector<double> gradedLines(const std::vector<double>& keep, double h,
                                const std::vector<double>& refineAt, double hMin);

}  // namespace zuv::khyo_gen
