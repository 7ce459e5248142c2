#pragma once
// Every table a payroll posting writes, read before and after a run so that its baseline can
// write the same changes through the data layer alone.

#include "bench/common/TableChanges.h"

#include "cordata/tables/APBATCH.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/POSTERR.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/PRBATCH.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PREMPHST.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRFRINGE.h"
#include "cordata/tables/PRHCKDET.h"
#include "cordata/tables/PRLOCAL.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRPRIORL.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTOTRAN.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cordata/tables/SYSTEMS.h"

namespace corlane::cormisc::bench {

using PayrollTableChanges =
    TableSetChanges<data::GLTRANS, data::GLBAL, data::SYSTEMS, data::JCCOST, data::JCHEADER, data::PRBATCH,
                    data::PRTRANS, data::PRDETAIL, data::PRTDED, data::PREMP, data::PREMPS, data::PREMPL,
                    data::PREMPD, data::PRDED, data::PRFRINGE, data::PRSTATE, data::PRLOCAL, data::PRPRIOR,
                    data::PRPRIORS, data::PRPRIORL, data::PRPRIORD, data::PRTIMHD, data::PRTIMDET,
                    data::PRHCKDET, data::PRUNTRAN, data::PREMPHST, data::PRTOTRAN, data::EQLOG, data::APINVB,
                    data::APDETB, data::APBATCH, data::POSTLOG, data::POSTERR>;

} // namespace corlane::cormisc::bench
