/*
 * Gives every instantiation of `Get` the same global storage.
 */
#include "qPooledInstanceRegistry.h"

#include "qCoreGlobals.h"

PooledInstanceRegistry::Storage& PooledInstanceRegistry::GetInstance()
{
    return g_pooledInstances;
}
