#include "u_weapon_kamikaze.h"

#include "u_physics_explosion.h"

bool TWeaponKamikaze::Step()
{
    Context->Explosions->Explode(Context->Shot.Target, 150, 150, 300);
    return true;
}
